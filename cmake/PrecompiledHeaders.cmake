# Precompiled headers: Qt's widget and painting headers, the standard
# library's most used, and GoogleTest for the tests, parsed once per build
# tree instead of once per file. Each kind is compiled by the first target
# that asks for it; the others reuse that one, their flags agreeing (the
# defines they add of their own are not used by these headers).
# QK_PCH=OFF compiles every file on its own, to check that each includes
# what it uses.
option(QK_PCH "Precompile the heavy headers Qt, the standard library and GoogleTest" ON)

set(qk_pch_standard <algorithm> <functional> <memory> <optional> <string> <vector>)
set(qk_pch_widgets <QApplication> <QImage> <QPainter> <QString> <QWidget> ${qk_pch_standard})

# The kinds: widgets (a library on Qt Widgets), widget_tests (a test on Qt
# Widgets), gui_tests (a test that sees only Qt Core and Gui, such as the
# end-to-end tests, which never draw a widget themselves).
set(qk_pch_kind_widgets ${qk_pch_widgets})
set(qk_pch_kind_widget_tests <gtest/gtest.h> ${qk_pch_widgets})
set(qk_pch_kind_gui_tests <gtest/gtest.h> <QImage> <QProcess> <QString> ${qk_pch_standard})

function(qk_precompile_headers target kind)
  if(NOT QK_PCH)
    return()
  endif()
  if(NOT DEFINED qk_pch_kind_${kind})
    message(FATAL_ERROR "qk_precompile_headers: no kind ${kind}")
  endif()
  get_property(owner GLOBAL PROPERTY qk_pch_owner_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${qk_pch_kind_${kind}})
    set_property(GLOBAL PROPERTY qk_pch_owner_${kind} ${target})
  endif()
endfunction()
