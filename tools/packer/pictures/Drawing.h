#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Job.h"
#include "pictures/Borrower.h"
#include "pictures/Image.h"
#include "pictures/Xml.h"

namespace packer {

/// An SVG file, with everything it borrows, opened to be altered and drawn. A "part" is every element with a given id
/// or class, and naming one that does not exist is an error; the empty name is the drawing as a whole.
class Drawing {
public:
    /// Given an `id`, only that element is shown.
    Drawing(Job& job, const Path& file, const std::string& id);

    bool Has(const std::string& part) const { return !Search(part).empty(); }
    void Set(const std::string& part, const std::string& attribute, const std::string& value);
    void SetCaption(const std::string& part, const std::string& caption);
    /// Adds to the part's own transform, in the units in which the part is placed.
    void Transform(const std::string& part, const std::string& transform);
    void Fade(const std::string& part, double factor);
    /// All at once, so that one replacement never feeds another.
    void ReplaceColors(const std::vector<std::pair<std::string, std::string>>& replacements);
    /// Shrinks the texts that are wider than their `data-max-width`. Call once, after the captions are set.
    void FitCaptions();

    /// The file's view box, or the ink of the one element shown.
    Box FindView();
    /// A picture in which the region `view` of the drawing lands on `target`.
    Image Render(const Box& view, const Box& target, int width, int height);

private:
    std::vector<xml::Element> Search(const std::string& part) const;
    std::vector<xml::Element> Find(const std::string& part) const;
    void ShowOnly(const std::string& id);
    std::string Compose(const Box& view, const Box& target, int width, int height);

    xml::Document document_;
    // From the outside in: the picture, the view's place in it, motions of the whole, and the file's own content.
    xml::Element root_ = nullptr, stage_ = nullptr, whole_ = nullptr, content_ = nullptr;
    std::optional<Borrower> borrower_;
    Box viewBox_;
    bool showsElement_ = false, cutToInk_ = false;
};

}  // namespace packer
