#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The few operations on libxml2's tree that editing a drawing takes.
namespace packer::xml {

using Document = std::shared_ptr<xmlDoc>;
using Element = xmlNode*;

Document Parse(const std::string& text);
std::string Print(Element element);

std::string Name(Element element);
/// Empty when the attribute is missing.
std::string Get(Element element, const std::string& attribute);
void Set(Element element, const std::string& attribute, const std::string& value);
void Unset(Element element, const std::string& attribute);
std::vector<std::pair<std::string, std::string>> Attributes(Element element);
void SetText(Element element, const std::string& text);

Element AddChild(Element parent, const std::string& name);
/// Moves everything in `parent` into a new only child, which is returned.
Element WrapChildren(Element parent, const std::string& name);
/// The element and all elements inside it, in document order.
std::vector<Element> Subtree(Element element);
Element FindById(Element root, const std::string& id);

}  // namespace packer::xml
