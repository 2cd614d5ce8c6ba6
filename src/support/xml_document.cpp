/*
 * Parses a named stream into a libxml2 tree and gives simple read access to its nodes. Parse
 * either returns a document that has a root element or returns null with the reason in error. The
 * free functions take nodes of such a tree and return their texts as std::string copies, which
 * stay valid after the tree is gone.
 */
#include "support/xml_document.hpp"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include "platform/stream.hpp"

namespace support {

namespace {

// Takes over a string that libxml2 allocated for the caller: it is copied, then released with
// xmlFree. Null becomes empty text.
std::string Owned(xmlChar* text) {
    if (text == nullptr) return "";
    std::string owned(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return owned;
}

std::string ParseErrorText() {
    const xmlError* last = xmlGetLastError();
    if (last == nullptr || last->message == nullptr) return "not well-formed XML";
    std::string message = last->message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    return "line " + std::to_string(last->line) + ": " + message;
}

}  // namespace

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view streamName, std::string& error,
                                                std::size_t limit) {
    std::string refusal;
    const auto stream = platform::OpenInput(streamName, limit, &refusal);
    if (!stream) {
        error = refusal.empty() ? "cannot be read" : refusal;
        return nullptr;
    }
    const auto bytes = stream->Bytes();
    // Clears the record of earlier failures, so that ParseErrorText cannot report one from another
    // document.
    xmlResetLastError();
    // No network, no entity expansion, and no messages of libxml2's own: the
    // caller decides what is reported.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* document =
        xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                      std::string(streamName).c_str(), nullptr, options);
    if (document == nullptr) {
        error = ParseErrorText();
        return nullptr;
    }
    if (xmlDocGetRootElement(document) == nullptr) {
        // No XmlDocument owns the tree yet, so this path frees it itself.
        xmlFreeDoc(document);
        error = "no root element";
        return nullptr;
    }
    return std::unique_ptr<XmlDocument>(new XmlDocument(document));
}

XmlDocument::~XmlDocument() {
    // This frees every node of the tree, so node pointers taken from it must not be used
    // afterwards.
    xmlFreeDoc(document_);
}

bool IsElement(const xmlNode* node, std::string_view name) {
    // The type is checked first because other kinds of node carry names too. The comparison is
    // case-sensitive and sees the name without its namespace prefix.
    return node != nullptr && node->type == XML_ELEMENT_NODE &&
           name == reinterpret_cast<const char*>(node->name);
}

std::string Attribute(const xmlNode* node, const char* name) {
    // An absent attribute and an empty one both give empty text.
    return Owned(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
}

std::string TextContent(const xmlNode* node) {
    // For an element this joins the text of all its descendants, not just its direct text.
    return Owned(xmlNodeGetContent(node));
}

}  // namespace support
