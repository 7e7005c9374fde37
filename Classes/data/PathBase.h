#pragma once

#include "Prelude.h"
#include "mirel/ObjectArray.h"

/// One segment of a track. Distances are in points, scaled to the window.
class PathItem : public Object {
public:
    enum Type : int { kLine = 1, kClockwiseArc = 2, kCounterClockwiseArc = 3 };

    /// Null for a null record.
    static PathItem* New(MRJson* record);
    bool Init(MRJson* record);

    int getLength() const { return length_; }
    /// The direction of a line, or the centre of an arc.
    Point getOffset() const { return offset_; }
    int getRadius() const { return radius_; }
    /// A `Type`, if the file is sound.
    int getType() const { return type_; }

private:
    int length_ = 0;
    Point offset_;
    int radius_ = 0;
    int type_ = 0;
};

/// The route that a fish swims: a start point and a chain of segments.
class PathBase : public Object {
public:
    /// With `single`, the record's "path" is one segment rather than an array of them. Null for a null record.
    static PathBase* New(MRJson* record, bool single);
    bool Init(MRJson* record, bool single);

    /// Its position in the track file; 0 for the track of a formation.
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const ObjectArray<PathItem*>& getPathItems() const { return pathItems_; }
    Point getStartPos() const { return startPos_; }
    /// Not scaled to the window; 0 when the track has no speed of its own.
    float getMoveSpeed() const { return moveSpeed_; }

private:
    int id_ = 0;
    ObjectArray<PathItem*> pathItems_;
    Point startPos_;
    float moveSpeed_ = 0;
};
