/*
 * Wraps libxml2's C tree in functions that take and return standard strings. Parsing yields a
 * document that owns the whole tree, while elements are bare pointers into it, so the document
 * must outlive them. Reading functions turn null pointers from the library into empty strings;
 * editing functions change the tree in place.
 */
#include "pictures/Xml.h"

#include <libxml/parser.h>

#include <mutex>

#include "core/Error.h"
#include "core/Text.h"

namespace packer::xml {
namespace {

// The pointer is borrowed from the string and is valid only while that string lives unchanged.
const xmlChar* Chars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }
std::string Text(const xmlChar* chars) { return chars ? reinterpret_cast<const char*>(chars) : ""; }
std::string Value(const xmlAttr* attribute) {
    return attribute && attribute->children ? Text(attribute->children->content) : "";
}

void Collect(Element element, std::vector<Element>& found) {
    found.push_back(element);
    for (Element child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        Collect(child, found);
    }
}

}  // namespace

Document Parse(const std::string& text) {
    static std::once_flag started;
    // Pictures are drawn on several threads, and libxml2's global setup must be finished before
    // they parse at the same time.
    std::call_once(started, xmlInitParser);
    // The flags forbid network access and keep the library from printing errors itself; the last
    // error is fetched below and thrown instead.
    xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document) return {document, xmlFreeDoc};
    const xmlError* error = xmlGetLastError();
    throw Error(error ? Join("line ", error->line, ": ", Replaced(error->message, "\n", " ")) : "not XML");
}

std::string Print(Element element) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return Text(xmlBufferContent(buffer.get()));
}

std::string Name(Element element) { return Text(element->name); }

std::string Get(Element element, const std::string& attribute) { return Value(xmlHasProp(element, Chars(attribute))); }

void Set(Element element, const std::string& attribute, const std::string& value) {
    const xmlAttr* old = xmlHasProp(element, Chars(attribute));
    // Reusing the old namespace overwrites an attribute such as xlink:href; without it a second,
    // plain href would be added beside it.
    xmlSetNsProp(element, old ? old->ns : nullptr, Chars(attribute), Chars(value));
}

void Unset(Element element, const std::string& attribute) { xmlUnsetProp(element, Chars(attribute)); }

std::vector<std::pair<std::string, std::string>> Attributes(Element element) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        all.emplace_back(Text(attribute->name), Value(attribute));
    }
    return all;
}

void SetText(Element element, const std::string& text) {
    // Setting content expects escaped text, whereas adding content takes it literally. Clearing
    // first and then adding lets a caption contain '&' or '<'.
    xmlNodeSetContent(element, nullptr);
    xmlNodeAddContent(element, Chars(text));
}

Element AddChild(Element parent, const std::string& name) { return xmlNewChild(parent, nullptr, Chars(name), nullptr); }

Element WrapChildren(Element parent, const std::string& name) {
    Element wrapper = AddChild(parent, name);
    // The wrapper was appended last, so taking the first child until the wrapper itself comes
    // first moves everything and keeps the order. Text nodes move too, not just elements.
    while (parent->children != wrapper) {
        Element child = parent->children;
        xmlUnlinkNode(child);
        xmlAddChild(wrapper, child);
    }
    return wrapper;
}

// The list is complete before the caller sees it, so adding or moving elements while walking it
// does not disturb the walk.
std::vector<Element> Subtree(Element element) {
    std::vector<Element> found;
    Collect(element, found);
    return found;
}

Element FindById(Element root, const std::string& id) {
    for (Element element : Subtree(root)) {
        if (Get(element, "id") == id) return element;
    }
    return nullptr;
}

}  // namespace packer::xml
