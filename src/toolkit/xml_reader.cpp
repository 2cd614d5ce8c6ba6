#include "toolkit/xml_reader.hpp"

#include <algorithm>
#include <climits>

#include "platform/stream.hpp"
#include "support/number_text.hpp"

namespace toolkit {

namespace {

constexpr int kElementNode = XML_READER_TYPE_ELEMENT;
constexpr int kEndTagNode = XML_READER_TYPE_END_ELEMENT;

// Malformed descriptions are skipped quietly, as the loader's own
// diagnostics are; nothing is printed.
void IgnoreXmlError(void*, const char*, xmlParserSeverities, xmlTextReaderLocatorPtr) {}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

}  // namespace

int ReadPlatformInt(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == '%')) base = text[at++] == '$' ? 16 : 2;
    long long magnitude = 0;
    for (; at < text.size() && DigitValue(text[at]) < base; ++at)
        magnitude = std::min(magnitude * base + DigitValue(text[at]), static_cast<long long>(INT_MAX) + 1);
    const long long value = negative ? -magnitude : magnitude;
    return int(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::unique_ptr<zim_XmlReader> zim_XmlReader::Open(std::string_view path) {
    const std::unique_ptr<platform::InputStream> stream = platform::OpenInput(path);
    if (!stream) return nullptr;
    const auto bytes = stream->Bytes();
    // libxml2 reads from the buffer it is given without copying it, so the
    // reader parses the copy it owns (moving a short string would copy its
    // characters and leave libxml2 with the old ones).
    std::unique_ptr<zim_XmlReader> reader(new zim_XmlReader(std::string(bytes.begin(), bytes.end())));
    // No network access and no entity expansion: a description is only ever
    // read, never allowed to pull in other files.
    reader->reader_ = xmlReaderForMemory(reader->bytes_.data(), int(reader->bytes_.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (reader->reader_ == nullptr) return nullptr;
    xmlTextReaderSetErrorHandler(reader->reader_, IgnoreXmlError, nullptr);
    return reader;
}

zim_XmlReader::zim_XmlReader(std::string bytes) : bytes_(std::move(bytes)) {}

zim_XmlReader::~zim_XmlReader() {
    if (reader_ != nullptr) xmlFreeTextReader(reader_);
}

int zim_XmlReader::Read() {
    return xmlTextReaderRead(reader_);
}

bool zim_XmlReader::IsElement() const {
    return xmlTextReaderNodeType(reader_) == kElementNode;
}

bool zim_XmlReader::IsEndTag() const {
    return xmlTextReaderNodeType(reader_) == kEndTagNode;
}

bool zim_XmlReader::IsEmptyElement() const {
    return xmlTextReaderIsEmptyElement(reader_) == 1;
}

std::string zim_XmlReader::Name() const {
    const xmlChar* name = xmlTextReaderConstName(reader_);
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string zim_XmlReader::Attribute(const char* name) const {
    xmlChar* value = xmlTextReaderGetAttribute(reader_, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return "";
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

int zim_XmlReader::IntAttribute(const char* name) const {
    return ReadPlatformInt(Attribute(name));
}

float zim_XmlReader::FloatAttribute(const char* name) const {
    return support::ParseLeadingFloat(Attribute(name));
}

}  // namespace toolkit
