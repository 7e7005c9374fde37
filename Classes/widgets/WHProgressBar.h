#pragma once

#include "widgets/WHLayer.h"

/// What the label says: "50/200", "25%" or nothing.
enum WHProgressBarStyle { kProgressFraction, kProgressPercent, kProgressNoText };

/// Shows a value out of a total as the left part of a picture, with an optional head at the end of that part. Like any
/// layer it ignores its anchor for positioning. A value above the total raises the assertion box and shows a full bar;
/// a total of 0 shows an empty one.
class WHProgressBar : public WHLayer {
public:
    /// `background`, `head` and the bitmap `font` may be null; the result is null when `bar` is.
    static WHProgressBar* progressBarWithBgAndSize(Size size, Sprite* background, Sprite* bar, Sprite* head,
                                                   WHProgressBarStyle style, const char* font, unsigned total);
    bool initWithBgAndSize(Size size, Sprite* background, Sprite* bar, Sprite* head, WHProgressBarStyle style,
                           const char* font, unsigned total);

    unsigned getProgress() const { return current_; }
    void setProgress(unsigned value);
    unsigned getTotalProgress() const { return total_; }
    void setProgressMax(unsigned total);
    /// Moves evenly to `value`.
    void progressTo(unsigned value, float seconds);

    void update(float dt) override;

private:
    struct Motion {
        unsigned from = 0;
        unsigned to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    std::string Caption() const;

    Retained<Sprite> bar_;
    Retained<Sprite> head_;
    Retained<BitmapLabel> label_;
    Rect fullRect_;
    WHProgressBarStyle style_ = kProgressNoText;
    unsigned total_ = 0;
    unsigned current_ = 0;
    Motion motion_;
};
