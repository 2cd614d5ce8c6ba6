#pragma once
// A whole XML file parsed into a tree with libxml2, read through the
// platform's streams so that embedded files parse like any other.
#include <libxml/tree.h>

#include <cstddef>

#include <memory>
#include <string>
#include <string_view>

#include "platform/stream.hpp"

namespace support {

class XmlDocument {
  public:
    // The parsed file, or nullptr with the reason in error (a file larger
    // than limit bytes is not read).
    static std::unique_ptr<XmlDocument> Parse(std::string_view streamName, std::string& error,
                                              std::size_t limit = platform::kReadLimitText);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    xmlNode* Root() const { return xmlDocGetRootElement(document_); }

  private:
    explicit XmlDocument(xmlDoc* document) : document_(document) {}
    xmlDoc* document_;
};

// True for an element of exactly that name.
bool IsElement(const xmlNode* node, std::string_view name);
// The attribute's value; empty when it is missing.
std::string Attribute(const xmlNode* node, const char* name);
// Every text inside the element, joined.
std::string TextContent(const xmlNode* node);

}  // namespace support
