/*
 * Pins down how JSON values are parsed, printed, converted, copied and changed, and how the
 * reference-counted containers hold their objects. Misuse is expected to give a neutral value and
 * a log line, so several tests compare the captured log as well as the result. The printed text
 * matters because it serves as the expected form of whole structures.
 */
#include <climits>
#include <cmath>

#include "mirel/MRBuffer.h"
#include "mirel/MRJson.h"
#include "mirel/ObjectArray.h"
#include "mirel/ObjectMap.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Json, PrintsWhatItParsedCompactlyAndByKey) {
    // Keys print in byte order, so "Z" precedes "a", and the last of two equal keys wins. Whole
    // numbers print without a fraction even beyond 32 bits; others get six decimals or an
    // exponent. 1e999 overflows to infinity, which JSON cannot express, and prints as null.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"b": 1, "a": 2, "b": 3, "Z": {}})", R"({"Z":{},"a":2,"b":3})"},
        {R"([true, false, null, "a\"\n"])", R"([true,false,null,"a\"\n"])"},
        {"[7, -0.0, 1356998400000, 0.5, -2.25]", "[7,0,1356998400000,0.500000,-2.250000]"},
        {"[0.00000025, 1500000000.5, 1e999]", "[2.500000e-07,1.500000e+09,null]"},
    };
    for (const auto& [text, printed] : cases) EXPECT_EQ(MRJson::Decode(text)->ToString(), printed);
    EXPECT_EQ(MRJson::Decode(MRJson::NewNumber(-1.7e308)->Encode())->GetDouble(), -1.7e308);
    // Compares pointers: the parser hands out the shared true object.
    EXPECT_EQ(MRJson::Decode("true"), MRJson::json_true);

    const LogCapture log;
    EXPECT_EQ(MRJson::Decode("{"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("cJSON Parse Error: {"));
}

TEST(Json, CarriesAnEngineObjectButNeverPrintsIt) {
    Node* node = Node::New();
    MRJson* array = MRJson::ArrayOf(1, MRJson::NewWrappedObject(node), "x");
    // Even a deep copy carries the same node, not a clone of it. Asking for the wrong type gives
    // null, and printing leaves the element out without a stray comma.
    EXPECT_EQ(array->DeepCopy()->Get(1)->GetWrappedObject<Node>(), node);
    EXPECT_EQ(array->Get(1)->GetWrappedObject<MRJson>(), nullptr);
    EXPECT_EQ(array->ToString(), R"([1,"x"])");
    EXPECT_EQ(array->Get(1)->ToString(), "");
}

TEST(Json, NumbersOutOfRangeReadAsTheNearest) {
    // Fractions are cut towards zero. Out-of-range values need explicit clamping, because
    // converting them directly is undefined in C++.
    EXPECT_EQ(MRJson::NewNumber(-2.9)->GetInt32(), -2);
    EXPECT_EQ(MRJson::NewNumber(3e9)->GetInt32(), INT_MAX);
    EXPECT_EQ(MRJson::NewNumber(-3e9)->GetInt32(), INT_MIN);
    // This is 2 to the 63rd, one more than the largest 64-bit integer.
    EXPECT_EQ(MRJson::NewNumber(9223372036854775808.0)->GetInt64(), LLONG_MAX);
    EXPECT_EQ(MRJson::NewNumber(NAN)->GetInt64(), 0);
    EXPECT_TRUE(std::isfinite(MRJson::NewNumber(1e300)->GetFloat32()));
}

TEST(Json, MisuseIsLoggedAndNeutral) {
    MRJson* object = MRJson::Decode(R"({"no":false,"zero":0})");
    LogCapture log;
    EXPECT_EQ(MRJson::json_true->GetInt(), 0);
    EXPECT_EQ(object->GetString("gone"), "");
    EXPECT_EQ(MRJson::ArrayOf(1)->Get(-1), nullptr);
    // GetInt accounts for the first two lines, GetString for the third and the negative index for
    // the last three.
    EXPECT_THAT(log.lines, ElementsAre("[json]type mismatch: 1 should be 3 true", "json type mismatch",
                                       R"(MRJson attribute "gone" not found in {"no":false,"zero":0})",
                                       "mrarray index out of bounds", "[MRJson]index out of bounds:-1 [1]",
                                       "json array index out of bounds"));

    EXPECT_TRUE(object->IsFalse("no"));
    // Neither the number zero nor an absent key counts as false.
    EXPECT_FALSE(object->IsFalse("zero") || object->IsFalse("gone"));
    EXPECT_THAT(object->Elements(), IsEmpty());
    EXPECT_EQ(MRJson::NewString("text")->Get("key"), nullptr);
    object->Append(MRJson::json_null);
    object->Set("no", nullptr);
    // Appending to an object does nothing, and setting a null pointer does not remove the key, so
    // "no" and "zero" remain.
    EXPECT_EQ(object->Size(), 2);
}

TEST(Json, ArraysChangeAndCopiesShareOnlyWhenShallow) {
    MRJson* array = MRJson::Decode("[{}, 2, 3]");
    MRJson* shallow = array->Copy();
    MRJson* deep = array->DeepCopy();
    // The shallow copy shows this change because it shares the inner object; the deep copy does
    // not.
    array->Get(0)->SetNumber("n", 1);
    array->Insert(1, MRJson::NewNumber(9));
    // An index past the end appends when inserting and is ignored when removing. The array goes
    // from [{},9,2,3] to [{},9,2,3,8], and removing index 2 takes out the 2.
    array->Insert(70, MRJson::NewNumber(8));
    array->Remove(2);
    array->Remove(70);
    EXPECT_EQ(array->ToString(), R"([{"n":1},9,3,8])");
    EXPECT_EQ(shallow->ToString(), R"([{"n":1},2,3])");
    EXPECT_EQ(deep->ToString(), "[{},2,3]");
    // Each number keeps its low byte: 322 - 256 = 66, which is 'B'.
    EXPECT_THAT(MRJson::NewArray(std::vector<int>{65, 322})->GetCharVector(), ElementsAre('A', 'B'));
}

using Containers = EngineTest;

TEST_F(Containers, HoldOneReferenceForEachPlace) {
    const auto a = CreateRetained<Node>();
    const auto b = CreateRetained<Node>();
    {
        ObjectArray<Node*> array;
        for (Node* node : std::initializer_list<Node*>{a, nullptr, b, a}) array.addObject(node);
        // Removes the first match only. The null was not stored, so b and the second a remain.
        array.removeObject(a);
        EXPECT_THAT(array.Snapshot(), ElementsAre(b, a));

        ObjectMap<std::string, Node*> map;
        EXPECT_TRUE(map.setObject(a, "7"));
        EXPECT_FALSE(map.setObject(b, "7"));
        // One reference is the test's, one the array's and one the map's. The refused setObject
        // neither replaced a nor retained b.
        EXPECT_EQ(a->getReferenceCount(), 3);
        EXPECT_EQ(b->getReferenceCount(), 2);

        // Two objects are left, so index 2 is out of range: the result is null and the host shows
        // a message box.
        EXPECT_EQ(array.getObjectAtIndex(2), nullptr);
        ASSERT_EQ(stage.host.messageBoxes.size(), 1U);
        EXPECT_THAT(stage.host.messageBoxes[0].text, testing::HasSubstr("ObjectArray.h function:getObjectAtIndex"));
    }
    EXPECT_EQ(a->getReferenceCount(), 1);
}
