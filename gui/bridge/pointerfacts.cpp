/*
 * Asks the X server directly about the pointer when the application runs on X11, and uses Qt's own
 * view elsewhere. Each query goes to the root window of the first screen. Replies are held by
 * unique_ptr and released with free. OnFrameOf compares the root's child under the pointer with
 * the window's outermost ancestor below the root.
 */
#include "gui/bridge/pointerfacts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* XConnection()
{
    // This is null off X11, or before the application exists, which sends every caller to its Qt
    // answer.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

template <typename Reply> using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb replies are allocated with malloc, and the caller must free them.
template <typename Reply> TReply<Reply> Owned(Reply* reply) { return {reply, &std::free}; }

TReply<xcb_query_pointer_reply_t> QueryPointer(xcb_connection_t* connection)
{
    // The reply's child is the root's child under the pointer, or XCB_NONE. Its mask holds the
    // buttons that are down.
    return Owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, RootOf(connection)), nullptr));
}

// The child of the root that holds `window`: the window manager's frame
// around it, or the window itself when nobody framed it.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = RootOf(connection);
    for (;;) {
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        // A failed query ends the walk at the window reached so far.
        if (!tree || tree->parent == root || tree->parent == XCB_NONE) return window;
        window = tree->parent;
    }
}

constexpr std::uint16_t kAnyButton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;

} // namespace

bool TPointerFacts::ButtonHeld()
{
    if (auto* connection = XConnection()) {
        const auto pointer = QueryPointer(connection);
        return pointer && (pointer->mask & kAnyButton) != 0;
    }
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool TPointerFacts::OnFrameOf(const QWidget& window)
{
    auto* connection = XConnection();
    // With no X connection, or no native window yet (internalWinId 0), the answer uses the frame
    // rectangle Qt reports. That rectangle misses borders outside it.
    if (!connection || !window.internalWinId()) return window.frameGeometry().contains(QCursor::pos());
    const auto pointer = QueryPointer(connection);
    // These match only when this window's top level is what the pointer is over. A window stacked
    // above it there would be the child instead.
    return pointer && pointer->child != XCB_NONE &&
           pointer->child == TopLevelOf(connection, static_cast<xcb_window_t>(window.internalWinId()));
}
