/*
 * Checks the IRQ mapping on its own. For every item index of the IRQ box, from -1 to one past the
 * last, IrqJumperClosed over all jumper tags must close only the entry the table names. A tag of 0
 * closes nothing, and IrqItemAfterClick returns the clicked jumper's tag when it closed and 0,
 * None, when it opened.
 */
#include <gtest/gtest.h>

#include "app/irqlevel.h"

namespace {

// Which table entry's jumper each item of the IRQ box closes; -1: none.
struct TItemCase {
    const char* item;
    int index;
    int closedEntry;
};

// Item i from 1 to 11 closes entry i - 1; -1 (no item), 0 (None) and 12 (past the end) close none.
const TItemCase kItems[] = {
    {"no item", -1, -1}, {"None", 0, -1},  {"IRQ3", 1, 0},    {"IRQ4", 2, 1},           {"IRQ5", 3, 2},
    {"IRQ6", 4, 3},      {"IRQ7", 5, 4},   {"IRQ9", 6, 5},    {"IRQ10", 7, 6},          {"IRQ11", 8, 7},
    {"IRQ12", 9, 8},     {"IRQ14", 10, 9}, {"IRQ15", 11, 10}, {"past the end", 12, -1},
};

TEST(IrqLevel, EachItemClosesExactlyTheJumperOfItsLine)
{
    for (const auto& c : kItems) {
        SCOPED_TRACE(c.item);
        for (int entry = 0; entry < kIrqJumperCount; ++entry)
            EXPECT_EQ(IrqJumperClosed(IrqJumperTag(entry), c.index), entry == c.closedEntry) << "entry " << entry;
    }
}

TEST(IrqLevel, AJumperWithoutATagIsNeverClosed)
{
    for (int index = -1; index <= 11; ++index) EXPECT_FALSE(IrqJumperClosed(0, index)) << "index " << index;
}

TEST(IrqLevel, AClickChoosesTheJumpersLineWhenItClosedAndNoneWhenItOpened)
{
    for (int entry = 0; entry < kIrqJumperCount; ++entry) {
        const int tag = IrqJumperTag(entry);
        EXPECT_EQ(IrqItemAfterClick(tag, true), tag);
        EXPECT_EQ(IrqItemAfterClick(tag, false), 0);
    }
}

} // namespace
