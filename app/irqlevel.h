#pragma once

// The card raises its interrupts on the line whose jumper is closed, one of
// eleven, or on none when all are open. Each jumper's Tag is the index of
// its line in the IRQ box, whose item 0 is "None".

constexpr int kIrqJumperCount = 11;

// The Tag of the jumper at an entry of the IRQ table: entry 0 is IRQ 3.
constexpr int IrqJumperTag(int entry) { return entry + 1; }

// Whether the jumper of this Tag is closed while the box shows this index;
// "None" (0) and no choice at all (-1) open every jumper.
constexpr bool IrqJumperClosed(int tag, int itemIndex) { return tag >= 1 && tag == itemIndex; }

// The box's index after a click left the jumper of this Tag closed or
// open: its own line, or "None".
constexpr int IrqItemAfterClick(int tag, bool closedNow) { return closedNow ? tag : 0; }
