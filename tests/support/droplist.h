#pragma once
// Choosing an item of a combo box the way a user does: open its list and
// click the item.
#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>

#include "support/uitest.h"

namespace droplist {

// False when the list holds no such item.
inline bool Pick(QComboBox& box, const QString& item)
{
    const int row = box.findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) return false;
    box.showPopup();
    uitest::ProcessEvents();
    auto* view = box.view();
    const auto index = view->model()->index(row, 0);
    view->scrollTo(index); // the list may show only part of its items
    const QPoint at = view->visualRect(index).center();
    for (const auto type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    uitest::ProcessEvents();
    return true;
}

} // namespace droplist
