/*
 * Draws pictures from manifest entries without building a package, then checks single pixels or
 * the box that the ink fills. Draw parses an entry, lists the pictures it stands for and draws
 * them; Inks reduces each result to four numbers. Tests must write their drawings before calling
 * either.
 */
#include "packer/PackerTest.h"

using namespace packer;

namespace {

class Pictures : public PackerTest {
protected:
    std::vector<Picture> Draw(const std::string& entry) {
        // No manifest is written at this path. It gives the folder in which names such as dot.svg
        // are looked up.
        Job job(folder / "art/manifest.json");
        return DrawPictures(job, ListPictures(Json::Parse(entry)));
    }

    /// Left, top, width and height of what each picture shows.
    std::vector<std::array<double, 4>> Inks(const std::string& entry) {
        std::vector<std::array<double, 4>> inks;
        for (const Picture& picture : Draw(entry)) {
            const Box ink = picture.image.FindInk();
            inks.push_back({ink.x, ink.y, ink.width, ink.height});
        }
        return inks;
    }
};

TEST_F(Pictures, BorrowedPartsKeepThePaintsOfTheirOwnFiles) {
    // Both files call their gradient "paint", so a lookup by id that ignored the file would give
    // both halves one colour.
    const auto paint = [](const std::string& color) {
        return "<linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient>";
    };
    WriteSvg("paints/paints.svg", paint("#00ff00"));
    WriteSvg("library/shapes.svg", "<rect id='half' width='10' height='10' fill='url(../paints/paints.svg#paint)'/>");
    WriteSvg("art/both.svg", paint("#ff0000") +
                                 "<use href='../library/shapes.svg#half'/>"
                                 "<rect x='10' width='10' height='10' fill='url(#paint)'/>");
    // The two colours are exchanged, so they must be replaced in one go. Done in turn, green would
    // become red and then all red would become green.
    const auto pictures = Draw(R"({"name": "plain", "svg": "both.svg", "pictures": [
        {"name": "swapped", "colors": {"#00ff00": "#ff0000", "#ff0000": "#00ff00"}}]})");
    // At x 5 lies the borrowed half, at x 15 the half drawn by the file itself.
    EXPECT_EQ(pictures.at(0).image.At(5, 5).green, 255);
    EXPECT_EQ(pictures.at(0).image.At(15, 5).red, 255);
    EXPECT_EQ(pictures.at(1).image.At(5, 5).red, 255);
    EXPECT_EQ(pictures.at(1).image.At(15, 5).green, 255);
}

TEST_F(Pictures, PartsLandWhereTheManifestSays) {
    WriteSvg("art/dot.svg", "<g id='face'><rect id='dot' x='2' y='2' width='4' height='2'/></g>");
    // The dot is at (2, 2) and is 4 by 2, in a drawing of 20 by 10. At size 40 by 40 it doubles
    // and is centred with 10 spare above, so its top is 2 * 2 + 10 = 14. Stretched, heights grow
    // fourfold and the top is 8. A quarter turn puts its left at 10 - 4 = 6, and a flip at 20 - 6
    // = 14.
    const std::pair<std::string, std::vector<std::array<double, 4>>> cases[] = {
        {R"("size": [40, 40])", {{4, 14, 8, 4}}},
        {R"("size": [40, 40], "fit": "stretch")", {{4, 8, 8, 8}}},
        {R"("turn": 90)", {{6, 2, 2, 4}}},
        {R"("flip": "x")", {{14, 2, 4, 2}}},
        {R"("pressed": "down")", {{2, 2, 4, 2}, {2, 5, 4, 2}}},
        {R"("name": "{1..4}", "animate": [{"part": "dot", "x": 2}])",
         {{2, 2, 4, 2}, {4, 2, 4, 2}, {2, 2, 4, 2}, {0, 2, 4, 2}}},
        {R"("name": "{1..3}", "animate": [{"y": [0, 4], "loop": false}])", {{2, 2, 4, 2}, {2, 4, 4, 2}, {2, 6, 4, 2}}},
        {R"("name": "{1..2}", "animate": [{"part": "dot", "pivot": [10, 5], "spin": 360}])",
         {{2, 2, 4, 2}, {14, 6, 4, 2}}},
        {R"("name": "{1..2}", "wave": {"amplitude": 2, "waves": 0, "phase": 0.25})", {{2, 4, 4, 2}, {2, 0, 4, 2}}},
        {R"("name": "{dot}", "svg": "dot.svg#$1", "size": [16, 8])", {{0, 0, 16, 8}}},
    };
    // A looping movement swings over its frames, so x 2 in four frames gives 0, 2, 0 and -2.
    // Without a loop the first and last frames get the end values: 0, 2 and 4. A full spin in two
    // frames makes the second a half turn about (10, 5), which takes the dot to (14, 6).
    for (const auto& [keys, inks] : cases) {
        // Keys of the case replace those of the basic entry, so a case may bring its own name or
        // svg.
        const Json entry = Json::Parse(R"({"name": "p", "svg": "dot.svg"})").Merged(Json::Parse("{" + keys + "}"));
        EXPECT_EQ(Inks(entry.Print()), inks) << keys;
    }
}

TEST_F(Pictures, ALongCaptionShrinksToItsLimit) {
    WriteSvg("art/sign.svg",
             "<text id='caption' x='10' y='8' font-size='8' text-anchor='middle' data-max-width='12'/>");
    // The picture is ten times the drawing, so the limit of 12 becomes 120 pixels. The ampersand
    // is given as plain text and must not be read as markup.
    const auto inks = Inks(R"({"name": "p", "svg": "sign.svg", "size": [200, 100], "text": {"caption": "HUM & HAW"}})");
    EXPECT_NEAR(inks.at(0)[2], 120, 6);
}

TEST_F(Pictures, AnUpwardStripStartsAtTheBottom) {
    WriteSvg("art/digit.svg", "<text id='glyph' y='8' font-size='8'/>");
    const auto inks = Inks(R"({"name": "p", "svg": "digit.svg", "strip": {"glyphs": "×  ", "direction": "up"}})");
    // Three glyphs make three cells of 10, and only the first has ink. Going upward it belongs in
    // the lowest cell, which starts at 20.
    EXPECT_GE(inks.at(0)[1], 20);
}

}  // namespace
