/*
 * Checks that the photo screen saves a picture of the scene and shares that very file, and offers
 * neither when saving fails.
 */
#include <filesystem>

#include "hud/HudTest.h"
#include "hud/share/PrintScreenNode.h"
#include "mirel/MRJson.h"

namespace {

using PrintScreenTest = HudTest;

TEST_F(PrintScreenTest, SavesTheSceneAndSharesTheFile) {
    // Taken before the photo screen covers the water, to compare with the saved picture.
    const Color sea = stage.Screenshot().At(640, 200);
    gOpenScreen(Sea(), PrintScreenNode::New(Sea()));
    ASSERT_TRUE(Play("wait 0.5 \n expect picture share_saved_text_en.png \n press share_en.png"));

    const auto shares = stage.host.ArgumentsOf("share");
    ASSERT_EQ(shares.size(), 1u);
    // The share call carries a JSON array whose first item is the file's path.
    const auto photo = Image::Load(MRJson::Decode(shares[0])->Get(0)->GetString());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->getWidth(), 1280);
    EXPECT_NEAR(photo->At(640, 200).b, sea.b, 12);
    EXPECT_TRUE(Play("press share_back.png \n expect top GameLayer"));
}

TEST_F(PrintScreenTest, PhotoThatCouldNotBeSavedIsNeitherClaimedNorShared) {
    // Without its folder the photo can't be written; the count proves that there was a folder to
    // remove.
    ASSERT_GT(std::filesystem::remove_all(gStatic->getPrintScreenPath()), 0u);
    gOpenScreen(Sea(), PrintScreenNode::New(Sea()));

    EXPECT_TRUE(Play(R"(wait 0.5
                        expect not picture share_saved_text_en.png
                        expect not picture share_en.png
                        press share_back.png
                        expect top GameLayer)"));
}

}  // namespace
