/*
 * Makes the references in an SVG element point at elements of the same drawing. Resolve walks the
 * element's subtree and hands each `href` and `url(...)` to Borrow, which answers with a local id
 * and, when the target lies in another file, first copies it into the store. The copy then goes
 * through Resolve itself, with the file it came from as origin, so chains of references are
 * followed to their end. Open keeps each parsed file together with the id prefix given to its
 * copies.
 */
#include "pictures/Borrower.h"

#include "core/Error.h"
#include "core/Text.h"

namespace packer {

Box ViewBoxOf(xml::Element element) {
    Box box;
    // Commas become spaces so that "0,0,24,24" and "0 0 24 24" read alike. Fewer than four numbers
    // lead to the fallback below.
    std::istringstream numbers(Replaced(xml::Get(element, "viewBox"), ",", " "));
    if (numbers >> box.x >> box.y >> box.width >> box.height) return box;
    return {0, 0, std::atof(xml::Get(element, "width").c_str()), std::atof(xml::Get(element, "height").c_str())};
}

Borrower::Borrower(Job& job, const Path& file, xml::Element store)
    : job_(job), file_(file.lexically_normal()), store_(store) {}

void Borrower::Resolve(xml::Element element, const Path& origin) {
    constexpr std::string_view kUrl = "url(";
    for (xml::Element user : xml::Subtree(element)) {
        for (auto [attribute, value] : xml::Attributes(user)) {
            if (attribute == "href" && !value.starts_with("data:")) {
                xml::Set(user, attribute, "#" + Borrow(value, origin));
            }
            // `at` stays just behind the "url(" that was handled, so the search goes on through
            // the rewritten value and finds further references in it.
            for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
                at += kUrl.size();
                const size_t length = value.find(')', at) - at;
                const std::string reference = Replaced(Replaced(value.substr(at, length), "'", ""), "\"", "");
                value.replace(at, length, "#" + Borrow(reference, origin));
                xml::Set(user, attribute, value);
            }
        }
    }
}

std::string Borrower::Borrow(const std::string& reference, const Path& origin) {
    const size_t hash = reference.find('#');
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    const Path file = hash == 0 ? origin : (origin.parent_path() / reference.substr(0, hash)).lexically_normal();
    if (file == file_) {
        // References rewritten by an earlier pass come back here as "#" plus a borrowed id, and
        // are returned unchanged. This is what lets Resolve run again over the same element.
        if (borrowed_.contains(id) || xml::FindById(xmlDocGetRootElement(store_->doc), id)) return id;
        throw Error(file.string() + " has no element " + Quoted(id));
    }

    const Lender& lender = Open(file);
    std::string newId = lender.idPrefix + id;
    // The id is recorded before anything is copied. Elements that refer to each other in a circle
    // therefore end here instead of recursing forever.
    if (!borrowed_.insert(newId).second) return newId;

    xml::Element root = xmlDocGetRootElement(lender.document.get());
    xml::Element wanted = id.empty() ? root : xml::FindById(root, id);
    if (!wanted) throw Error(file.string() + " has no element " + Quoted(id));
    xml::Element copy = xmlAddChild(store_, xmlDocCopyNode(wanted, store_->doc, 1));
    for (xml::Element element : xml::Subtree(copy)) {
        const std::string oldId = xml::Get(element, "id");
        if (oldId.empty()) continue;
        xml::Set(element, kBorrowedId, oldId);
        xml::Set(element, "id", lender.idPrefix + oldId);
    }
    // A reference to a whole file has no id, so its copy is named by the bare prefix, such as
    // "borrowed0-", whatever id the root had.
    xml::Set(copy, "id", newId);
    if (wanted == root && xml::Get(copy, "width").empty()) {
        xml::Set(copy, "width", Join(ViewBoxOf(root).width));
        xml::Set(copy, "height", Join(ViewBoxOf(root).height));
    }
    Resolve(copy, file);
    return newId;
}

const Borrower::Lender& Borrower::Open(const Path& file) {
    if (!lenders_.contains(file)) {
        const std::string text = job_.Read(file);
        const xml::Document document = Within(file.string(), [&] { return xml::Parse(text); });
        for (xml::Element element : xml::Subtree(xmlDocGetRootElement(document.get()))) {
            // Style sheets apply to a whole document and nothing refers to them by id, so they are
            // brought along once, when their file is first opened.
            if (xml::Name(element) == "style") xmlAddChild(store_, xmlDocCopyNode(element, store_->doc, 1));
        }
        lenders_.emplace(file, Lender{document, Join("borrowed", lenders_.size(), "-")});
    }
    return lenders_.at(file);
}

}  // namespace packer
