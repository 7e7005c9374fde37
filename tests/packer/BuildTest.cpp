/*
 * Builds whole packages in a temporary folder and checks what is remade, what is removed and which
 * errors are reported. The fixture writes two manifests, of which a.json draws on a shape from
 * outside the art folder and b.json does not. Most tests then alter a source or an output, build
 * again, and look at the report and the package. The text test calls its maker directly instead.
 */
#include "core/Job.h"
#include "data/DataFiles.h"
#include "packer/PackerTest.h"
#include "platform/PropertyList.h"
#include "render/Image.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Building : public PackerTest {
protected:
    Building() {
        WriteSvg("library/shapes.svg", "<rect id='block' width='20' height='10' fill='#f00'/>");
        // Through this reference a.json depends on library/shapes.svg, which the manifest itself
        // does not name.
        WriteSvg("art/borrower.svg", "<use href='../library/shapes.svg#block'/>");
        WriteSvg("art/plain.svg", "<rect width='20' height='10' fill='#00f'/>");
        Write("art/a.json", R"({"pictures": [{"name": "a.png", "svg": "borrower.svg"}]})");
        Write("art/b.json", R"({"pictures": [{"name": "b.png", "svg": "plain.svg"}]})");
    }
};

TEST_F(Building, RedoesOnlyWhatChanged) {
    EXPECT_EQ(Build().sourcesMade, 2u);
    EXPECT_EQ(Build().sourcesMade, 0u);

    WriteSvg("library/shapes.svg", "<circle id='block' r='5'/>");
    // Only a.json reaches the changed shape, so b.json is left alone.
    EXPECT_EQ(Build().sourcesMade, 1u);

    // A missing output has to cause a rebuild even though its sources are unchanged.
    std::filesystem::remove(folder / "package/b.png");
    EXPECT_EQ(Build().sourcesMade, 1u);
    EXPECT_TRUE(IsPacked("b.png"));
}

TEST_F(Building, RemovesStaleOutputsButNotOnesThatMovedToAnotherSource) {
    Build();
    std::filesystem::remove(folder / "art/a.json");
    // Now b.json makes a.png, which belonged to the deleted a.json, and no longer makes b.png.
    // Clearing up after a.json must not take away the file that has a new maker.
    Write("art/b.json", R"({"pictures": [{"name": "a.png", "svg": "plain.svg"}]})");
    EXPECT_THAT(Build().errors, IsEmpty());
    EXPECT_TRUE(IsPacked("a.png"));
    EXPECT_FALSE(IsPacked("b.png"));
}

TEST_F(Building, ABadSourceFailsEveryBuildWithItsName) {
    WriteSvg("art/unclosed.svg", "<g>");
    WriteSvg("art/dangling.svg", "<use href='../library/shapes.svg#gone'/>");
    // Each entry is paired with a word that the error must contain. The first one breaks off after
    // a comma, so it fails as JSON and is reported by line; the others parse but ask for something
    // that cannot be made.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "c.png",})", "line 1"},
        {R"({"name": "c.png", "svg": "absent.svg"})", "absent.svg"},
        {R"({"name": "c.png", "svg": "unclosed.svg"})", "unclosed.svg"},
        {R"({"name": "c.png", "svg": "dangling.svg"})", "gone"},
        {R"({"name": "c.png", "svg": "plain.svg", "hide": ["fin"]})", "fin"},
        {R"({"name": "c.png", "svg": "plain.svg", "sise": [1, 1]})", "sise"},
        {R"({"name": "../c.png", "svg": "plain.svg"})", "outside the package"},
        {R"({"name": "a.png", "svg": "plain.svg"})", "also made by"},
    };
    for (const auto& [entry, complaint] : cases) {
        Write("art/c.json", R"({"pictures": [)" + entry + "]}");
        // The second build finds nothing changed and must still complain, so a failed source may
        // not be remembered as done.
        for (int build = 0; build < 2; ++build) {
            // Exactly one error is allowed, so the two good manifests must not be drawn into the
            // failure, even when c.json claims a.png.
            EXPECT_THAT(Build().errors, ElementsAre(AllOf(HasSubstr("c.json"), HasSubstr(complaint))));
        }
    }
}

TEST_F(Building, FramesOfASheetKeepTheirMarginsAndDoNotBleed) {
    Write("art/a.json", R"({"sheet": "s", "texture": "s.odd", "pictures": [
        {"name": "red", "svg": "borrower.svg"}, {"name": "blue", "svg": "plain.svg"},
        {"name": "roomy", "svg": "plain.svg", "size": [40, 30], "box": [20, 10]}]})");
    ASSERT_THAT(Build().errors, IsEmpty());

    const auto sheet = engine::PropertyList::Load(folder / "package/res/texture/s.plist");
    // The texture is opened by the name written in the sheet, so a sheet that points to the wrong
    // file fails here.
    const auto texture = engine::Image::Load(folder / "package/res/texture" / sheet["texture"].getText());
    ASSERT_TRUE(texture);
    // The third number is the width. It must be the 40 of the full size, not the 20 of the box
    // that holds the drawing.
    EXPECT_EQ(sheet["frames"]["roomy"].getItems().at(2).getNumber(), 40);
    for (const auto& [name, color] : {std::pair{"red", engine::Color{255, 0, 0}}, {"blue", {0, 0, 255}}}) {
        const auto box = sheet["frames"][name].getItems();
        const int left = static_cast<int>(box.at(0).getNumber()), top = static_cast<int>(box.at(1).getNumber());
        // A frame covers 20 by 10 pixels from its left top corner, so this pixel and the one below
        // lie just outside opposite corners. They must repeat the frame's own colour, or smoothing
        // at the edge would mix in something else.
        EXPECT_EQ(texture->At(left - 1, top - 1), color);
        EXPECT_EQ(texture->At(left + 20, top + 10), color);
    }
}

TEST_F(Building, ATextThatWouldSwallowTheNextIsRefused) {
    Write("texts.strings", "/* comment */\n\"a\" = \"fine\";\n\"b\"=\"cramped\";\n");
    packer::Job job(folder / "texts.strings");
    EXPECT_THAT([&] { packer::MakeTexts(job); }, testing::ThrowsMessage<std::exception>(HasSubstr("line 3")));
}

}  // namespace
