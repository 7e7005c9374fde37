#include "stage/Search.h"
#include "support/StateTest.h"
#include "widgets/NumNode.h"
#include "widgets/PageArrows.h"
#include "widgets/PageThreeView.h"
#include "widgets/PageView.h"
#include "widgets/ParticleManager.h"
#include "widgets/PooledParticle.h"
#include "widgets/ScrollView.h"
#include "widgets/Shorthand.h"

using testing::ElementsAre;

namespace {

constexpr Size kView{300, 200};
constexpr Point kMiddle = kView.getCentre();

class Views : public StateTest, public PageThreeDataSource {
protected:
    PageView* AddPager(PageViewScrollType type, int pageCount) {
        PageView* pager = Put(scene(), PageView::New({200, 200}, kView, 10, 13.7f, type), {}, kBottomLeft);
        for (int i = 0; i < pageCount; ++i) pager->AddPage(pages.emplace_back(Node::New()));
        return pager;
    }

    /// Drags from the middle of the view and lets things settle.
    void Swipe(float dx, float dy = 0) {
        stage.TouchDown(kMiddle);
        stage.TouchMove(kMiddle + Point{dx, dy});
        stage.TouchUp(kMiddle + Point{dx, dy});
        stage.Wait(0.5);
    }

    PageThreeCell* CellAtIndex(PageThreeCell* /*cell*/, unsigned /*index*/) override { return PageThreeCell::create(); }

    std::vector<Node*> pages;
};

}  // namespace

TEST_F(Views, ASnappingPagerTurnsOnePageForASwipe) {
    PageView* pager = AddPager(kPageViewSnap, 3);
    int settled = 0;
    pager->SetPageChangedCallback(scene(), [&settled] { ++settled; });

    const std::pair<float, int> swipes[] = {{50, 0}, {-9, 0}, {-10, 0}, {-11, 1}, {-140, 2}, {-50, 2}, {11, 1}};
    for (const auto& [distance, page] : swipes) {
        Swipe(distance);
        ASSERT_EQ(pager->getPageIndex(), page) << distance;
        EXPECT_NEAR(pages[page]->ToWorld({}).x, kMiddle.x, 0.01);
    }
    EXPECT_EQ(settled, 6) << "all but the tap";
}

TEST_F(Views, AFreeStripStaysWhereItIsLeftUnlessBeyondAnEnd) {
    AddPager(kPageViewFree, 2);
    const Node* strip = pages[0]->getParent();
    Swipe(60);
    EXPECT_EQ(strip->getX(), 0);
    Swipe(-60);
    EXPECT_EQ(strip->getX(), -60);
    Swipe(-140);
    EXPECT_FLOAT_EQ(strip->getX() + strip->getWidth(), kView.width);
}

TEST_F(Views, ArrowsTurnThePagesAndGreyAtTheEnds) {
    ResManager::AddSpriteCache("res/texture/common.plist");
    PageView* pager = AddPager(kPageViewSnap, 2);
    const PageArrows::Layout layout{{50, 300}, {250, 300}, {{130, 300}, {170, 300}}};
    PageArrows* arrows = Put(scene(), PageArrows::New(pager, layout, 9, kUnguarded), Point{});
    pager->SetPageChangedCallback(arrows, &PageArrows::ShowCurrentPage);
    EXPECT_EQ(playtest::FindPicture("page_left_disable.png").size(), 1U);

    stage.Tap(layout.right);
    stage.Wait(0.5);
    EXPECT_EQ(pager->getPageIndex(), 1);
    EXPECT_EQ(playtest::FindPicture("page_right_disable.png").size(), 1U);
    EXPECT_EQ(playtest::FindPicture("dot.png").at(0)->getPosition(), layout.dots[1]);
}

TEST_F(Views, TheThreeCellPagerKeepsOnlyTheNeighbours) {
    PageThreeView* view = Put(scene(), PageThreeView::New(kView, 10), {}, kBottomLeft);
    const auto cells = [view] {
        std::set<unsigned> indexes;
        for (const auto* cell : playtest::FindVisible<PageThreeCell>(view)) {
            indexes.insert(cell->getIdx());
            EXPECT_EQ(cell->ToWorld({}).x, (static_cast<int>(cell->getIdx()) - view->getPageIndex()) * kView.width);
        }
        return indexes;
    };
    view->setCellSize(kView);
    view->setDataSource(this);
    view->Load();
    EXPECT_THAT(cells(), ElementsAre());

    view->setCellNum(50);
    Swipe(101);
    EXPECT_THAT(cells(), ElementsAre(0, 1));
    view->NavigateCellByIdx(70, false);
    Swipe(100);
    EXPECT_THAT(cells(), ElementsAre(48, 49));
    Swipe(101);
    EXPECT_THAT(cells(), ElementsAre(47, 48, 49));
}

TEST_F(Views, ScrollingStopsAtBothEndsOfTheContent) {
    Node* content = Node::New({300, 260});
    gAddChild(scene(), ScrollView::New(content, kView, 10), Point{}, kBottomLeft);
    for (const auto& [rise, top] : {std::pair{-20.f, 200}, {25.f, 225}, {90.f, 260}}) {
        Swipe(0, rise);
        EXPECT_EQ(content->getY(), top);
    }
}

TEST_F(Views, ACounterComesToRestOnItsLatestValue) {
    NumNode* counter = Put(scene(), NumNode::New({120, 20}, 3, 0), kMiddle);
    const auto shownAfter = [&](std::initializer_list<int> values) {
        for (const int value : values) counter->UpdateValue(value);
        stage.Wait(0.3);
        std::string digits;
        for (const Node* strip : counter->getChildren()) {
            digits += std::to_string(std::lround((-2 - strip->getY()) * 10 / strip->getHeight()));
        }
        return digits;
    };
    EXPECT_EQ(shownAfter({700, 5}), "005");
    EXPECT_EQ(shownAfter({1209}), "209");
    EXPECT_EQ(shownAfter({-5}), "000");
}

TEST_F(Views, ParticlesGoBackToThePoolWithTheirHolders) {
    const std::string file = "res/particle/fire_particle.plist";
    const ParticleManager& pool = *gStatic->getParticleManager();

    PooledParticle held(file);
    ParticleSystem* first = Put(scene(), held.get(), kMiddle);
    first->setScale(9);
    Put(scene(), PooledParticleNode::New(file), kMiddle)->Run(Sequence(Delay(0.1f), RemoveSelf()));
    EXPECT_EQ(pool.getUsedCount(), 2);

    held.Reset();
    stage.Wait(0.2);
    EXPECT_EQ(pool.getUsedCount(), 0);
    EXPECT_THAT(scene()->getChildren(), ElementsAre());

    held = PooledParticle(file);
    gAddChild(scene(), held, kMiddle);
    stage.Wait(0.2);
    EXPECT_EQ(held.get(), first);
    EXPECT_EQ(first->getScale(), 2);
    EXPECT_GT(first->getParticleCount(), 0);
    EXPECT_EQ(PooledParticleNode::New("res/particle/absent.plist"), nullptr);
    EXPECT_EQ(pool.getPoolSize(), 2);
}
