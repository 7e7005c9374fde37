#include "data/PathBase.h"

#include <algorithm>

#include "base/Log.h"
#include "core/HSStatic.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

float TrackScale() { return gStatic->getScreenW() / kTrackDesignWidth; }

/// Scaled to the width, the tracks' sea is taller than a window wider than 16:9: it then stands on the window's middle,
/// as the backdrop does, so that its upper tracks stay in sight. Otherwise it stands on the window's bottom.
float TrackDrop() { return std::max(0.0f, (kTrackDesignHeight * TrackScale() - gStatic->getScreenH()) / 2); }

int ReadDistance(const MRJson& record, const char* key) {
    return Nearest<int>(static_cast<float>(record.GetInt32(key)) * TrackScale());
}

/// Reads "{x,y}" or "x,y".
Point ReadPoint(const MRJson& record, const char* key) {
    std::string text = record.GetString(key);
    if (text.find('{') != std::string::npos) text = text.substr(1, text.size() - 2);

    auto numbers = mrSplit(text, ",");
    if (numbers.size() < 2) LogWarning("a track's \"%s\" needs two numbers: %s", key, text.c_str());
    numbers.resize(2);
    return Point{mrToInt(numbers[0]), mrToInt(numbers[1])} * TrackScale();
}

}  // namespace

PathItem* PathItem::New(MRJson* record) {
    auto* segment = Create<PathItem>();
    return segment->Init(record) ? segment : nullptr;
}

bool PathItem::Init(MRJson* record) {
    if (!record) {
        LogError("PathItem::Init():json is null");
        return false;
    }
    length_ = ReadDistance(*record, "length");
    offset_ = ReadPoint(*record, "offset");
    if (record->Get("radius")) radius_ = ReadDistance(*record, "radius");
    type_ = record->GetInt32("type");
    if (type_ != kLine) offset_.y -= TrackDrop();  // an arc's offset is its centre, a line's a direction
    return true;
}

PathBase* PathBase::New(MRJson* record, bool single) {
    auto* track = Create<PathBase>();
    return track->Init(record, single) ? track : nullptr;
}

bool PathBase::Init(MRJson* record, bool single) {
    if (!record) {
        LogError("PathBase::Init():json is null");
        return false;
    }
    startPos_ = ReadPoint(*record, "startPoint") - Point{0, TrackDrop()};
    if (MRJson* path = record->Get("path")) {
        if (single) path = MRJson::ArrayOf(path);
        for (MRJson* segment : path->Elements()) pathItems_.addObject(PathItem::New(segment));
    }
    if (const MRJson* speed = record->Get("move_speed")) moveSpeed_ = static_cast<float>(speed->GetInt64());
    return true;
}
