/*
 * Opens an SVG file as a tree that can be edited and then drawn repeatedly at different views and
 * sizes. The constructor wraps the file's content in layers, narrows it to one element if asked,
 * and only then resolves references to other files. The editing methods find their elements
 * through Search and change the tree in place. Compose sets the outer layers for one view and
 * prints the tree as text; measuring, FindView and Render all work from that text, so they see the
 * edits made so far.
 */
#include "pictures/Drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Error.h"
#include "core/Text.h"

namespace packer {
namespace {

constexpr int kInkProbeSide = 640;
/// How far the middle of a capital letter is above the baseline, in font sizes.
constexpr double kCapitalMiddle = 0.35;

// The fallback serves only a missing or empty attribute. Text that does not start with a number
// counts as 0, and a unit behind the number is ignored.
double NumberIn(xml::Element element, const std::string& attribute, double fallback) {
    const std::string text = xml::Get(element, attribute);
    return text.empty() ? fallback : std::atof(text.c_str());
}

// Climbs to the nearest ancestor with a `font-size`; above the root element it meets the document
// node, which ends the climb with 0.
double FontSizeOf(xml::Element element) {
    return element->type == XML_ELEMENT_NODE ? NumberIn(element, "font-size", FontSizeOf(element->parent)) : 0;
}

/// Places a nested viewport so that it maps `box` onto itself.
void SetViewport(xml::Element element, const Box& box) {
    xml::Set(element, "x", Join(box.x));
    xml::Set(element, "y", Join(box.y));
    xml::Set(element, "width", Join(box.width));
    xml::Set(element, "height", Join(box.height));
    xml::Set(element, "viewBox", Join(box.x, ' ', box.y, ' ', box.width, ' ', box.height));
}

std::string Lowercase(std::string text) {
    // The cast to unsigned char is needed because `std::tolower` is undefined for negative values,
    // which bytes outside ASCII may have as plain char.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Drawing::Drawing(Job& job, const Path& file, const std::string& id) {
    const std::string text = job.Read(file);
    document_ = Within(file.string(), [&] { return xml::Parse(text); });
    root_ = xmlDocGetRootElement(document_.get());
    viewBox_ = ViewBoxOf(root_);
    // The view box is read before it is removed. Without it the root's units are plain pixels, and
    // Compose alone decides the scale.
    xml::Unset(root_, "viewBox");
    // Each wrap takes in the one before it, so this order gives root, stage, whole, content from
    // the outside in.
    content_ = xml::WrapChildren(root_, "svg");
    whole_ = xml::WrapChildren(root_, "g");
    stage_ = xml::WrapChildren(root_, "g");
    if (!id.empty()) Within(file.string(), [&] { ShowOnly(id); });
    if (viewBox_.width <= 0 || viewBox_.height <= 0) {
        // An element that will be cut to its ink can do without a view box, as FindView works its
        // region out; a square stands in so that Compose has a viewport to write.
        if (!cutToInk_) throw Error(file.string() + " has no viewBox");
        viewBox_ = {0, 0, kInkProbeSide, kInkProbeSide};
    }
    // The store sits beside the stage, not in it, so copies are drawn only where something refers
    // to them. Search starts at the root and still finds them.
    borrower_.emplace(job, file, xml::AddChild(root_, "defs"));
    borrower_->Resolve(stage_);
}

void Drawing::ShowOnly(const std::string& id) {
    xml::Element element = xml::FindById(content_, id);
    if (!element) throw Error("no element " + Quoted(id));
    xml::Unset(element, "display");
    // Everything moves into `defs`, which is not drawn by itself; the `use` below is then the one
    // thing that shows.
    xml::WrapChildren(content_, "defs");

    // The element keeps the transforms and paints of the groups round it.
    xml::Element holder = xml::AddChild(content_, "g");
    xml::Element use = xml::AddChild(holder, "use");
    xml::Set(use, "href", "#" + id);
    // The walk goes from the innermost group outwards and each wrap encloses the earlier ones, so
    // the copies nest in the same order as the originals. It stops at the first ancestor that is
    // not a `g`.
    for (xml::Element group = element->parent; xml::Name(group) == "g"; group = group->parent) {
        xml::Element copy = xml::WrapChildren(holder, "g");
        for (const auto& [attribute, value] : xml::Attributes(group)) {
            // The id moves to another attribute so that it stays unique while Search still matches
            // the copy. `display` is dropped because a hidden group would hide the element too.
            if (attribute != "display") xml::Set(copy, attribute == "id" ? Borrower::kBorrowedId : attribute, value);
        }
    }

    showsElement_ = true;
    // An element with a `viewBox` brings its own region. Any other is measured later by FindView.
    cutToInk_ = xml::Get(element, "viewBox").empty();
    if (cutToInk_) return;
    viewBox_ = ViewBoxOf(element);
    // The element's own position and size go once ViewBoxOf has read them, and the `use` supplies
    // both instead, so that the view box maps onto itself.
    for (const char* attribute : {"x", "y", "width", "height"}) xml::Unset(element, attribute);
    SetViewport(use, viewBox_);
}

std::vector<xml::Element> Drawing::Search(const std::string& part) const {
    if (part.empty()) return {whole_};
    std::vector<xml::Element> found = xml::Subtree(root_);
    std::erase_if(found, [&](xml::Element element) {
        return xml::Get(element, "id") != part && xml::Get(element, Borrower::kBorrowedId) != part &&
               (" " + xml::Get(element, "class") + " ").find(" " + part + " ") == std::string::npos;
    });
    return found;
}

std::vector<xml::Element> Drawing::Find(const std::string& part) const {
    std::vector<xml::Element> found = Search(part);
    if (found.empty()) throw Error("the drawing has no part " + Quoted(part));
    return found;
}

void Drawing::Set(const std::string& part, const std::string& attribute, const std::string& value) {
    for (xml::Element element : Find(part)) {
        xml::Set(element, attribute, value);
        // The new value may name another file, so it is resolved at once, relative to the
        // drawing's own file.
        if (attribute == "href" || value.find("url(") != std::string::npos) borrower_->Resolve(element);
    }
}

void Drawing::SetCaption(const std::string& part, const std::string& caption) {
    for (xml::Element element : Find(part)) {
        std::vector<xml::Element> texts = xml::Subtree(element);
        std::erase_if(texts, [](xml::Element inner) { return xml::Name(inner) != "text"; });
        // A part without any `text` inside takes the caption itself, as a `tspan` would. A `use`
        // is left alone, because what it shows lies elsewhere in the tree.
        if (texts.empty() && xml::Name(element) != "use") texts = {element};
        for (xml::Element text : texts) xml::SetText(text, caption);
    }
}

void Drawing::Transform(const std::string& part, const std::string& transform) {
    for (xml::Element element : Find(part)) {
        const std::string own = xml::Get(element, "transform");
        // The leftmost transform acts last, so the new one goes in front. With "translate(10 0)"
        // before an own "scale(2)" the part moves by 10, not 20.
        xml::Set(element, "transform", own.empty() ? transform : transform + " " + own);
    }
}

void Drawing::Fade(const std::string& part, double factor) {
    for (xml::Element element : Find(part))
        xml::Set(element, "opacity", Join(NumberIn(element, "opacity", 1) * factor));
}

void Drawing::ReplaceColors(const std::vector<std::pair<std::string, std::string>>& replacements) {
    if (replacements.empty()) return;
    for (xml::Element element : xml::Subtree(root_)) {
        for (const auto& [attribute, value] : xml::Attributes(element)) {
            for (const auto& [from, to] : replacements) {
                // Compares with the value read before any replacement, so red and blue can be
                // swapped in one call. The whole attribute must match; a colour within a longer
                // `style` value is not touched.
                if (attribute != "href" && Lowercase(value) == Lowercase(from)) xml::Set(element, attribute, to);
            }
        }
    }
}

void Drawing::FitCaptions() {
    int count = 0;
    for (xml::Element text : xml::Subtree(root_)) {
        const double limit = NumberIn(text, "data-max-width", 0);
        if (limit <= 0) continue;
        const std::string own = xml::Get(text, "transform");
        // MeasureElement addresses an element by id, so a text without one must get it before
        // Compose prints the tree.
        if (xml::Get(text, "id").empty()) xml::Set(text, "id", Join("fitted-caption-", ++count));
        // The text is measured without its own transform, which returns in front of the shrinking
        // below. A second call would measure the full width again and shrink once more: a text at
        // scale 0.5 would end at 0.25.
        xml::Unset(text, "transform");
        const double width = MeasureElement(Compose(viewBox_, viewBox_, 1, 1), xml::Get(text, "id")).width;
        // This point stays fixed while the text shrinks, which keeps the capitals centred on their
        // line. With y at 100 and a font size of 20 it lies at 93.
        const double x = NumberIn(text, "x", 0), y = NumberIn(text, "y", 0) - kCapitalMiddle * FontSizeOf(text);
        const double scale = width > limit ? limit / width : 1;
        xml::Set(text, "transform",
                 Join(own, " translate(", x, ' ', y, ") scale(", scale, ") translate(", -x, ' ', -y, ')'));
    }
}

Box Drawing::FindView() {
    if (!cutToInk_) return viewBox_;
    // Shapes give a rough extent. Blurs reach beyond it and clips stay within, so the pixels have the last word.
    const Box shapes = MeasureDocument(Compose(viewBox_, viewBox_, kInkProbeSide, kInkProbeSide));
    // Shapes of 100 by 40 give a square of 166, which leaves 33 units free at the sides and 63
    // above and below. The constant keeps the square from vanishing when the shapes have no
    // extent.
    const double side = 1.5 * std::max(shapes.width, shapes.height) + 16;
    const Box around{shapes.x + (shapes.width - side) / 2, shapes.y + (shapes.height - side) / 2, side, side};
    const Box ink = Render(around, {0, 0, kInkProbeSide, kInkProbeSide}, kInkProbeSide, kInkProbeSide).FindInk();
    if (ink.width == 0) throw Error("the element shows nothing");
    // Drawing units per probe pixel, which turn the ink box back into the drawing's coordinates.
    const double unit = side / kInkProbeSide;
    return {around.x + ink.x * unit, around.y + ink.y * unit, ink.width * unit, ink.height * unit};
}

// Every setting is overwritten on each call, so calls do not build on one another. The stage takes
// x to target.x + (x - view.x) * target.width / view.width: with a view from 0 to 24 and a target
// 48 wide at 8, the middle 12 lands on 32. `view` must have a width and height other than 0.
std::string Drawing::Compose(const Box& view, const Box& target, int width, int height) {
    xml::Set(root_, "width", Join(width));
    xml::Set(root_, "height", Join(height));
    xml::Set(stage_, "transform",
             Join("translate(", target.x, ' ', target.y, ") scale(", target.width / view.width, ' ',
                  target.height / view.height, ") translate(", -view.x, ' ', -view.y, ')'));
    // A whole file is clipped to the view asked for. A single element keeps its own viewport and
    // may spill over it, so that blurs and strokes beyond the edge still show.
    SetViewport(content_, showsElement_ ? viewBox_ : view);
    xml::Set(content_, "overflow", showsElement_ ? "visible" : "hidden");
    return xml::Print(root_);
}

Image Drawing::Render(const Box& view, const Box& target, int width, int height) {
    return Image::FromSvg(Compose(view, target, width, height), width, height);
}

}  // namespace packer
