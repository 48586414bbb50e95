#pragma once

#include "programdriver.h"

#include <gtest/gtest.h>

#include <QDir>

#include <iostream>

namespace e2e {

// A picture of the screen tells more about a failure than any message. Call
// from TearDown: when the test failed, the screen is saved in the working
// directory as e2e-failure-<suite>.<test>.png.
inline void SaveScreenshotIfFailed(const TProgramDriver& program)
{
    if (!::testing::Test::HasFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString file = QDir::current().absoluteFilePath(
        QStringLiteral("e2e-failure-%1.%2.png")
            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))
            .replace(u'/', u'_'));
    try {
        if (program.Screenshot().save(file))
            std::cerr << "screen at the failure saved to " << file.toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "no screenshot of the failure: " << error.what() << '\n';
    }
}

} // namespace e2e
