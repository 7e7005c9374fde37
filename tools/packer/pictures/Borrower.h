#pragma once

#include <map>
#include <set>
#include <string>

#include "core/Job.h"
#include "pictures/Image.h"
#include "pictures/Xml.h"

namespace packer {

/// Makes a drawing self-contained by copying in what it refers to in other files, and what that refers to in turn.
/// Copies get ids of their own, so files may use the same ids freely; the first id is kept in `kBorrowedId`.
class Borrower {
public:
    static constexpr char kBorrowedId[] = "data-borrowed-id";

    /// Copies are put into `store`, an element of the drawing in `file`.
    Borrower(Job& job, const Path& file, xml::Element store);

    /// Satisfies the references in and below an element of the drawing. May be called again after edits.
    void Resolve(xml::Element element) { Resolve(element, file_); }

private:
    struct Lender {
        xml::Document document;
        std::string idPrefix;
    };

    void Resolve(xml::Element element, const Path& origin);
    /// The id under which a reference written in `origin` is found in the drawing.
    std::string Borrow(const std::string& reference, const Path& origin);
    const Lender& Open(const Path& file);

    Job& job_;
    Path file_;
    xml::Element store_;
    std::map<Path, Lender> lenders_;
    std::set<std::string> borrowed_;
};

/// The `viewBox` of an element, or else its width and height.
Box ViewBoxOf(xml::Element element);

}  // namespace packer
