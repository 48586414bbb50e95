#pragma once
// After each widget test, fails the test if it left a window of its own
// behind: one it made that is still shown, or still there with no window
// above it to free it. Windows that were there when the test began (the
// application's own, a suite's shared fixture) are not the test's to free,
// and a window inside another (a menu, a list's drop-down) goes with that
// one. Windows waiting to be deleted are deleted first.
#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QWidget>

class TLeftWindowsCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    bool WasThere(const QWidget* window) const;
    bool IsLeftBehind(const QWidget* window) const;

    QList<QPointer<QWidget>> FThereBefore; // guarded: a freed window's address may come again
};
