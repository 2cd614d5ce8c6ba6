#pragma once
// A forward-only reader over an XML file (libxml2's text reader): one node
// at a time, in document order, with the element's name, whether it is
// written as an empty element, and its attributes. The interface
// descriptions are read this way.
#include <libxml/xmlreader.h>

#include <memory>
#include <string>
#include <string_view>

namespace toolkit {

class zim_XmlReader {
  public:
    // nullptr when the file (or embedded file) cannot be read or is larger
    // than platform::kReadLimitText (logged). Parse errors met later go to
    // the log as "<path> line <n>: <message>".
    static std::unique_ptr<zim_XmlReader> Open(std::string_view path);
    ~zim_XmlReader();
    zim_XmlReader(const zim_XmlReader&) = delete;
    zim_XmlReader& operator=(const zim_XmlReader&) = delete;

    // 1 with a node read, 0 at the end of the file, negative on an error.
    int Read();
    bool IsElement() const;
    bool IsEndTag() const;
    bool IsEmptyElement() const;
    std::string Name() const;
    // The attribute's value; empty when it is absent.
    std::string Attribute(const char* name) const;
    // Every number a description gives (coordinates, sizes, lengths,
    // values) is held within [-kNumberLimit, kNumberLimit]: far beyond any
    // screen, and small enough that no sum or product of a few of them, or
    // their conversion between float and int, leaves the range of int.
    static constexpr int kNumberLimit = 16384;
    // The platform's reading of an integer ("$" hexadecimal, "%" binary
    // digits), held to the limit; 0 when absent or unreadable.
    int IntAttribute(const char* name) const;
    // A decimal number, held to the limit; 0 when absent or unreadable.
    float FloatAttribute(const char* name) const;
    bool HasValue(const char* name) const { return !Attribute(name).empty(); }
    // A switch: the whole value equals the word (case-sensitive).
    bool Is(const char* name, std::string_view word) const { return Attribute(name) == word; }

  private:
    explicit zim_XmlReader(std::string bytes);
    std::string bytes_;  // libxml2 reads from this buffer, so it lives as long as the reader
    std::string file_;   // the file's path, for the log's lines about its faults
    xmlTextReaderPtr reader_ = nullptr;
};

// The integer at the start of the text as the platform reads it: blanks,
// an optional sign, then decimal digits, or "$" and hexadecimal digits, or
// "%" and binary digits, up to the first other character.
int ReadPlatformInt(std::string_view text);

}  // namespace toolkit
