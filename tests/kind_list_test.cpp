// The check each layer's table of kinds makes: it must refuse a table that
// lacks a kind, holds one twice or, where the order is the kind codes',
// lists them out of order, or a table with a missing kind would compile.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/kind_rows.h"

namespace qxl {

namespace {

struct Row {
    std::int16_t id;
};

constexpr Row IN_ORDER[] = {{ID_BASE}, {ID_STARTPLATE}, {ID_HOLE}, {ID_WALL}, {ID_SLOPE}, {ID_STARTSCREEN}};
constexpr Row SHUFFLED[] = {{ID_BASE}, {ID_STARTPLATE}, {ID_HOLE}, {ID_STARTSCREEN}, {ID_SLOPE}, {ID_WALL}};
constexpr Row ONE_MISSING[] = {{ID_BASE}, {ID_STARTPLATE}, {ID_HOLE}, {ID_WALL}, {ID_SLOPE}};
constexpr Row ONE_TWICE[] = {{ID_BASE}, {ID_STARTPLATE}, {ID_HOLE}, {ID_WALL}, {ID_WALL}, {ID_STARTSCREEN}};
constexpr Row A_FOREIGN_CODE[] = {{ID_BASE}, {ID_STARTPLATE}, {ID_HOLE}, {ID_WALL}, {ID_SLOPE}, {7}};

TEST(KindList, EveryKindOnceAndInOrderWhereTheTableSaysSo)
{
    EXPECT_TRUE(oneRowPerKind(IN_ORDER));
    EXPECT_TRUE(rowsInKindOrder(IN_ORDER));
    EXPECT_TRUE(oneRowPerKind(SHUFFLED));
    EXPECT_FALSE(rowsInKindOrder(SHUFFLED));
    for (bool ok : {oneRowPerKind(ONE_MISSING), rowsInKindOrder(ONE_MISSING), oneRowPerKind(ONE_TWICE),
                    rowsInKindOrder(ONE_TWICE), oneRowPerKind(A_FOREIGN_CODE), rowsInKindOrder(A_FOREIGN_CODE)})
        EXPECT_FALSE(ok);
}

TEST(KindList, ARowIsFoundByItsKindAndNoneForAForeignCode)
{
    for (std::int16_t id : ELEMENT_KIND_IDS) {
        ASSERT_NE(rowOfKind(IN_ORDER, id), nullptr);
        EXPECT_EQ(rowOfKind(IN_ORDER, id)->id, id);
    }
    // The codes between the wall's and the start screen's, and beyond.
    for (int id : {-1, 5, 12, 14, 32767}) {
        EXPECT_EQ(kindIndex(id), -1) << id;
        EXPECT_EQ(rowOfKind(IN_ORDER, id), nullptr) << id;
    }
}

}  // namespace

}  // namespace qxl
