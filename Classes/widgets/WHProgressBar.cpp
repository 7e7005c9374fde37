/*
 * Shows a value as the left part of a bar picture and can move it over time. `setProgress` does
 * all the redrawing: it cuts the picture, moves the head and rewrites the label. `progressTo` only
 * records a motion, which `update` then plays through `setProgress` until its time is up.
 */
#include "widgets/WHProgressBar.h"

#include <algorithm>

#include "mirel/Placement.h"
#include "mirel/Strings.h"
#include "nodes/BitmapLabel.h"
#include "nodes/Sprite.h"

WHProgressBar* WHProgressBar::progressBarWithBgAndSize(Size size, Sprite* background, Sprite* bar, Sprite* head,
                                                       WHProgressBarStyle style, const char* font, unsigned total) {
    auto* progress = Create<WHProgressBar>();
    return progress->initWithBgAndSize(size, background, bar, head, style, font, total) ? progress : nullptr;
}

bool WHProgressBar::initWithBgAndSize(Size size, Sprite* background, Sprite* bar, Sprite* head,
                                      WHProgressBarStyle style, const char* font, unsigned total) {
    if (!bar) return false;
    setContentSize(size);
    style_ = style;
    total_ = total;
    // Must be read before the first `setProgress`, which cuts the bar's own rectangle.
    fullRect_ = bar->getTextureRect();

    if (font) label_ = Put(this, BitmapLabel::New("", font), getCentre());
    gAddChild(this, background, getCentre());
    bar_ = Put(this, bar, getCentre());
    head_ = Put(this, head, {});
    setProgress(0);
    return true;
}

void WHProgressBar::setProgress(unsigned value) {
    mrAssert(value <= total_);
    current_ = value;

    // 50 of 200 on a picture 120 wide gives 30.
    const double width = total_ == 0 ? 0 : std::min(value, total_) * double{fullRect_.size.width} / total_;
    bar_->setTextureRect({fullRect_.origin, {width, fullRect_.size.height}});
    bar_->setContentSize(fullRect_.size);  // so that its left edge stays
    if (head_) head_->setPosition({width + 1, getHeight() / 2});
    if (label_) label_->setText(Caption());
}

std::string WHProgressBar::Caption() const {
    if (style_ == kProgressFraction) return mrFormat("%u/%u", current_, total_);
    // Multiplied in 64 bits, as 32 would overflow above 42,949,672. The division rounds down: 199
    // of 200 shows 99%.
    if (style_ == kProgressPercent) return mrFormat("%llu%%", total_ == 0 ? 0 : current_ * 100ULL / total_);
    return {};
}

void WHProgressBar::setProgressMax(unsigned total) {
    total_ = total;
    setProgress(current_);
}

void WHProgressBar::progressTo(unsigned value, float seconds) {
    mrAssert(value <= total_);
    // Replaces a motion under way: the new one starts from the value reached so far, with its
    // elapsed time at 0.
    motion_ = {.from = current_, .to = value, .seconds = seconds};
    ScheduleUpdate();
}

void WHProgressBar::update(float dt) {
    motion_.elapsed += dt;
    // Lands exactly on the target. A motion of 0 seconds also ends here, before the division
    // below.
    if (motion_.elapsed >= motion_.seconds) {
        setProgress(motion_.to);
        UnscheduleUpdate();
        return;
    }
    // Taken as a double so that it can be negative: from 80 to 20, half the time gives 80 - 30 =
    // 50.
    const double distance = static_cast<double>(motion_.to) - motion_.from;
    setProgress(static_cast<unsigned>(motion_.from + distance * motion_.elapsed / motion_.seconds));
}
