#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TransformChangeLog.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

class TransformTest : public testing_support::RuntimeTest {
protected:
    // Three deep: root, middle, leaf, each one unit further along x and turned 90 degrees about y.
    void SetUp() override {
        _root = &Rt().CreateObject("Root").GetTransform();
        _middle = &Rt().CreateObject("Middle").GetTransform();
        _leaf = &Rt().CreateObject("Leaf").GetTransform();
        _middle->SetParent(_root, false);
        _leaf->SetParent(_middle, false);
        for (Transform* t : {_middle, _leaf}) {
            t->SetLocalPosition({1, 0, 0});
            t->SetLocalEulerAngles({0, 90, 0});
        }
    }

    std::vector<Transform*> Take(TransformChangeLog& log) {
        std::vector<Transform*> taken;
        log.Take([&](Transform& t) { taken.push_back(&t); });
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    Transform* _root = nullptr;
    Transform* _middle = nullptr;
    Transform* _leaf = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) { EXPECT_LT(Vector3::Distance(a, b), 1e-5f) << a.x << " " << a.y << " " << a.z; }

}  // namespace

// World values read after a change anywhere above are those of the new pose, however often read.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAbove) {
    ExpectNear(_leaf->Position(), {1, 0, -1});
    _root->SetPosition({10, 0, 0});
    ExpectNear(_leaf->Position(), {11, 0, -1});
    _root->SetLocalScale({2, 2, 2});
    ExpectNear(_leaf->Position(), {12, 0, -2});
    EXPECT_EQ(_leaf->LossyScale(), (Vector3{2, 2, 2}));
    _middle->SetLocalEulerAngles({0, 0, 0});
    ExpectNear(_leaf->Position(), {14, 0, 0});
    ExpectNear(_leaf->Forward(), Quaternion::Euler(0, 90, 0) * Vector3::Forward());
    ExpectNear(_leaf->TransformPoint({0, 0, 0}), _leaf->Position());
    ExpectNear(_leaf->InverseTransformPoint(_leaf->Position()), {0, 0, 0});

    // Moving to another parent and back, keeping the world pose.
    const Vector3 before = _leaf->Position();
    _leaf->SetParent(nullptr);
    ExpectNear(_leaf->Position(), before);
    _root->SetPosition({0, 0, 0});
    ExpectNear(_leaf->Position(), before);
    _leaf->SetParent(_root);
    ExpectNear(_leaf->Position(), before);
}

// The world pose and the matrix are kept apart: reading one and then moving a parent leaves
// neither stale, in whichever order they are read.
TEST_F(TransformTest, MatrixAndPoseAgreeWhicheverIsReadFirst) {
    const auto expectAgree = [&] { ExpectNear(_leaf->LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), _leaf->Position()); };
    ExpectNear(_leaf->Position(), {1, 0, -1});
    _root->SetPosition({5, 0, 0});
    expectAgree();
    _root->SetPosition({7, 0, 0});
    ExpectNear(_leaf->LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), {8, 0, -1});
    ExpectNear(_leaf->Position(), {8, 0, -1});
    _middle->SetLocalPosition({2, 0, 0});
    ExpectNear(_middle->Position(), {9, 0, 0});
    expectAgree();
    ExpectNear(_leaf->LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), {9, 0, -1});
}

// A log lists each watched transform that changed once, a parent's move lists watched
// children, and nothing is listed when nothing changed.
TEST_F(TransformTest, ChangeLogListsWhatChangedOnce) {
    TransformChangeLog log;
    log.Watch(*_leaf);
    log.Watch(*_root);
    EXPECT_EQ(Take(log).size(), 2u) << "new watches count as changed";
    EXPECT_TRUE(Take(log).empty());

    _leaf->SetLocalPosition({2, 0, 0});
    _leaf->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Take(log), std::vector<Transform*>{_leaf});

    _middle->SetLocalPosition({0, 1, 0});  // unwatched itself, but the leaf below moves
    EXPECT_EQ(Take(log), std::vector<Transform*>{_leaf});
    ExpectNear(_leaf->Position(), _middle->TransformPoint({3, 0, 0}));

    _root->SetLocalPosition({0, 0, 5});
    std::vector<Transform*> both{_root, _leaf};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(Take(log), both);

    _leaf->Owner().SetLayer(3);  // a layer is read with the pose
    EXPECT_EQ(Take(log), std::vector<Transform*>{_leaf});

    // Counted watches: the leaf stays watched, in the same slot, until its last watcher lets go.
    const int leafSlot = TransformChangeLog::Slot(*_leaf);
    EXPECT_NE(leafSlot, TransformChangeLog::Slot(*_root));
    EXPECT_FALSE(log.Watch(*_leaf));
    log.Unwatch(*_leaf);
    EXPECT_EQ(TransformChangeLog::Slot(*_leaf), leafSlot);
    Take(log);
    _leaf->SetLocalPosition({4, 0, 0});
    EXPECT_EQ(Take(log), std::vector<Transform*>{_leaf});
    log.Unwatch(*_leaf);
    log.Unwatch(*_root);
    _leaf->SetLocalPosition({5, 0, 0});
    _root->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Take(log).empty());
    // The two slots let go of are the ones the next transforms watched are given.
    EXPECT_TRUE(log.Watch(*_middle));
    EXPECT_LT(TransformChangeLog::Slot(*_middle), 2);
    log.Unwatch(*_middle);
}

// A watched transform destroyed while listed leaves the log.
TEST_F(TransformTest, DestroyedTransformLeavesTheLog) {
    TransformChangeLog log;
    log.Watch(*_leaf);
    const int slot = TransformChangeLog::Slot(*_leaf);
    Rt().Destroy(_leaf->Owner());
    Frames(1);
    EXPECT_TRUE(Take(log).empty());
    EXPECT_TRUE(log.Watch(*_root)) << "its slot is free again";
    EXPECT_EQ(TransformChangeLog::Slot(*_root), slot);
    log.Unwatch(*_root);
}
