#include "toolkit/xml_reader.hpp"

#include <algorithm>
#include <climits>

#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "support/log.hpp"
#include "support/number_text.hpp"

namespace toolkit {

namespace {

constexpr int kElementNode = XML_READER_TYPE_ELEMENT;
constexpr int kEndTagNode = XML_READER_TYPE_END_ELEMENT;

// A malformed description loads what comes before the fault; the fault
// itself goes to the log with the file and the line, so a skin that lost a
// screen's buttons says why.
void LogXmlError(void* file, const char* message, xmlParserSeverities severity,
                 xmlTextReaderLocatorPtr locator) {
    if (severity != XML_PARSER_SEVERITY_ERROR && severity != XML_PARSER_SEVERITY_VALIDITY_ERROR) return;
    std::string text = message != nullptr ? message : "not well-formed";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    const int line = locator != nullptr ? xmlTextReaderLocatorLineNumber(locator) : 0;
    support::LogFailure(*static_cast<const std::string*>(file) + " line " + std::to_string(line) + ": " +
                        text);
}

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
    std::string refusal;
    const std::unique_ptr<platform::InputStream> stream =
        platform::OpenInput(path, platform::kReadLimitText, &refusal);
    if (!stream) {
        if (!refusal.empty()) support::LogFailure(refusal);
        return nullptr;
    }
    const auto bytes = stream->Bytes();
    // libxml2 reads from the buffer it is given without copying it, so the
    // reader parses the copy it owns (moving a short string would copy its
    // characters and leave libxml2 with the old ones).
    std::unique_ptr<zim_XmlReader> reader(new zim_XmlReader(std::string(bytes.begin(), bytes.end())));
    // The log names the file as it lies, wherever the walk stands.
    const platform::StreamName name = platform::ParseStreamName(path);
    const bool relative = !name.embedded && !name.path.starts_with('/');
    reader->file_ = relative ? platform::CurrentFolder() + "/" + name.path : name.path;
    // No network access and no entity expansion: a description is only ever
    // read, never allowed to pull in other files.
    reader->reader_ = xmlReaderForMemory(reader->bytes_.data(), int(reader->bytes_.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (reader->reader_ == nullptr) return nullptr;
    xmlTextReaderSetErrorHandler(reader->reader_, LogXmlError, &reader->file_);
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
    return std::clamp(ReadPlatformInt(Attribute(name)), -kNumberLimit, kNumberLimit);
}

float zim_XmlReader::FloatAttribute(const char* name) const {
    const float value = support::ParseLeadingFloat(Attribute(name));
    if (!(value == value)) return 0.0f;  // not a number
    return std::clamp(value, -float(kNumberLimit), float(kNumberLimit));
}

}  // namespace toolkit
