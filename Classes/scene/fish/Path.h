#pragma once

#include "Prelude.h"

class PathBase;
class PathItem;

/// One swimmer's place on a track. Tracks are shared; each cursor runs a copy of its own, displaced by its offset.
class Path : public Object {
public:
    explicit Path(Point offset);

    /// Null for a null track.
    static Path* New(PathBase* base, Point offset);

    /// Back to the start; the heading stays.
    void Reset();
    /// Advances by `distance` points. True when there was no track left to advance on.
    bool RunLogic(float distance);
    /// True at the end of the track, and on a segment that cannot be followed.
    bool IsFinsh() const { return finished_; }

    PathBase* getPathBase() const { return base_; }
    /// The distance run on the current segment.
    float getCurLength() const { return curLength_; }
    int getUsingPath() const { return usingPath_; }
    Point getCurPos() const { return curPos_; }
    /// Degrees, counter-clockwise from the +x axis; 0 until the first step.
    float getRotate() const { return rotate_; }
    Point getOffset() const { return offset_; }

private:
    bool Init(PathBase* base);
    void EnterSegment(int index);
    void StepStraight(const PathItem& line, float distance);
    /// `turn` is 1 for counter-clockwise and -1 for clockwise.
    void StepAround(const PathItem& arc, float distance, float turn);

    Retained<PathBase> base_;
    float curLength_ = 0;
    int usingPath_ = 0;
    Point curPos_;
    float rotate_ = 0;
    Point offset_;
    bool finished_ = false;
};
