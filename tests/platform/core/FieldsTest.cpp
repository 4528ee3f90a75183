/*
 * Checks that records described by a Fields method survive a trip through JSON text, with bad
 * input falling back to defaults or giving no record, and that the Utf8 functions respect whole
 * characters.
 */
#include <gtest/gtest.h>

#include "platform/core/Fields.h"
#include "platform/core/Utf8.h"

namespace ct {
namespace {

enum class Finish { Matt, Gloss };

struct Layer {
    float size = 0.1f;
    void Fields(FieldList& fields) { CT_FIELDS(fields, size); }
};

struct Paint {
    std::string name = "plain";
    Finish finish = Finish::Gloss;
    Vec2 place;
    std::vector<Layer> layers{{}};
    std::optional<Layer> extra;
    int uses = 0;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, name, finish, place, layers, extra);
        // State fields are left out of the written text and ignored when read: the 3 given for
        // uses below leaves it at 0.
        CT_STATE_FIELDS(fields, uses);
    }
};

TEST(Fields, ARecordIsWrittenInDeclarationOrderWithoutItsState) {
    EXPECT_EQ(ToJsonText(Paint()),
              R"({"name":"plain","finish":1,"place":{"x":0.0,"y":0.0},"layers":[{"size":0.1}],"extra":null})");
}

TEST(Fields, WhatIsMissingOrMistypedKeepsItsDefault) {
    const Paint paint =
        FromJsonText<Paint>(R"({"name":7,"place":{"y":1e99},"layers":[{},{"size":2}],"extra":{},"uses":3})").value();
    EXPECT_EQ(paint.name, "plain");
    EXPECT_EQ(paint.finish, Finish::Gloss);
    EXPECT_TRUE(std::isfinite(paint.place.y));
    ASSERT_EQ(paint.layers.size(), 2u);
    EXPECT_EQ(paint.layers[0].size, 0.1f);
    EXPECT_EQ(paint.layers[1].size, 2);
    EXPECT_TRUE(paint.extra);
    EXPECT_EQ(paint.uses, 0);
}

TEST(Fields, BadTextGivesNothing) {
    // The last text, 100,000 open brackets, must be refused without exhausting the stack.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("[]"), std::string("{\"name\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(FromJsonText<Paint>(text)) << text.substr(0, 20);
    }
}

TEST(Utf8, BrokenTextIsMendedAndACutNeverSplitsACharacter) {
    // The literal is split because the b would otherwise be read as another hex digit of the
    // escape.
    EXPECT_EQ(Utf8::Decode("a\xff"
                           "b\xe2\x82"),
              U"a\uFFFDb\uFFFD");
    // The car takes two UTF-16 units, so a limit of 3 would halve it and drops it whole, while 4
    // has room.
    EXPECT_EQ(Utf8::CutToUtf16Units("ab\U0001F697", 3), "ab");
    EXPECT_EQ(Utf8::CutToUtf16Units("ab\U0001F697", 4), "ab\U0001F697");
}

TEST(Utf8, CasesChangeInEveryScriptThatHasThem) {
    EXPECT_EQ(Utf8::ToUpper("straße é ñ ğ ж ω 7"), "STRAßE É Ñ Ğ Ж Ω 7");
    EXPECT_EQ(Utf8::ToLower("ÉCOLE Ж"), "école ж");
}

}  // namespace
}  // namespace ct
