// The catch queries. The tree of `SceneData` narrows the fish down by their boxes; their outlines decide.
#include "scene/fish/FishTree.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include "data/SceneData.h"
#include "scene/fish/Fish.h"

namespace {

// Boxes and outlines both use this placement, so the coarse and the exact test agree on where a
// fish is.
b2Transform PlaceOf(const Fish& fish) { return gPlaceOutline(fish.getCurPos(), fish.getRotate()); }

b2AABB BoxAround(const b2Shape& shape, const b2Transform& place) {
    b2AABB box;
    shape.ComputeAABB(&box, place, 0);
    return box;
}

void Collide(b2Manifold& contact, const b2PolygonShape& polygon, const b2Transform& place, const Fish& fish) {
    b2CollidePolygons(&contact, &polygon, place, fish.getShape(), PlaceOf(fish));
}

// Box2D expects the polygon first, so the fish leads here, unlike in the overload above.
void Collide(b2Manifold& contact, const b2CircleShape& circle, const b2Transform& place, const Fish& fish) {
    b2CollidePolygonAndCircle(&contact, fish.getShape(), PlaceOf(fish), &circle, place);
}

/// One walk of the tree with a shape.
template <class Shape>
struct HaulShoalObj {
    const b2DynamicTree& tree;
    const b2Transform& transform;
    const Shape& shape;
    std::vector<Fish*> fishes;

    // Called by the tree for each fish whose box overlaps. Caught fish can still be in the tree
    // and are skipped. Returning false would end the walk, so true is needed to collect every
    // fish.
    bool QueryCallback(int proxy) {
        auto* fish = static_cast<Fish*>(tree.GetUserData(proxy));
        b2Manifold contact;
        Collide(contact, shape, transform, *fish);
        if (contact.pointCount > 0 && fish->getState() != kFishCaught) fishes.push_back(fish);
        return true;
    }
};

template <class Shape>
std::vector<Fish*> FishesTouching(const b2DynamicTree& tree, const b2Transform& place, const Shape& shape) {
    // The query holds references to the caller's shape and transform, so it must not outlive this
    // call.
    HaulShoalObj<Shape> query{tree, place, shape, {}};
    tree.Query(&query, BoxAround(shape, place));
    return std::move(query.fishes);
}

}  // namespace

// Stores the proxy's id on the fish. Moving and removing depend on it, so this has to come first.
void SceneData::AddFish(Fish* fish) {
    fish->setPoxyId(fishTree_->CreateProxy(BoxAround(*fish->getShape(), PlaceOf(*fish)), fish));
}

void SceneData::MoveFish(Fish* fish) {
    // A zero displacement means the tree does not stretch the box ahead of the movement.
    fishTree_->MoveProxy(fish->getPoxyId(), BoxAround(*fish->getShape(), PlaceOf(*fish)), b2Vec2_zero);
}

// The fish keeps its old id, which must not be used again until AddFish assigns a new one.
void SceneData::RemoveFish(Fish* fish) { fishTree_->DestroyProxy(fish->getPoxyId()); }

std::vector<Fish*> SceneData::HaulShoal(const b2Transform* transform, const b2PolygonShape* polygon) {
    return FishesTouching(*fishTree_, *transform, *polygon);
}

std::vector<Fish*> SceneData::HaulShoal(const b2Transform* transform, const b2CircleShape* circle) {
    return FishesTouching(*fishTree_, *transform, *circle);
}
