#pragma once
// Walks the whole tree of accessible interfaces under a window, as a
// screen reader does, and fails the test at each node that breaks what
// screen readers rely on: every node valid; each child's parent the node
// and its index the one it was found at; a name on everything the user
// can work; each child on the screen inside its parent.
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>
#include <vector>

namespace uitest {

inline bool UserWorksIt(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown: return true;
    default: return false;
    }
}

inline std::string DescribeNode(QAccessibleInterface* node)
{
    return "'" + node->text(QAccessible::Name).toStdString() + "' (role " + std::to_string(node->role()) + ")";
}

// Walks below `node`, whose place in the tree `path` tells, and adds each
// node met to `met`.
inline void WalkAccessibleTree(QAccessibleInterface* node, const std::string& path,
                               std::vector<QAccessibleInterface*>& met)
{
    constexpr std::size_t kMostNodes = 5000; // a tree that loops stops here
    if (met.size() >= kMostNodes) {
        ADD_FAILURE() << "more than " << kMostNodes << " nodes: does the tree loop? at " << path;
        return;
    }
    met.push_back(node);
    EXPECT_TRUE(node->isValid()) << path;
    const bool shown = !node->state().invisible;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const std::string at = path + " / " + std::to_string(i);
        if (!child) {
            ADD_FAILURE() << "no child " << i << " of " << node->childCount() << " at " << path;
            continue;
        }
        const std::string childPath = at + " " + DescribeNode(child);
        EXPECT_EQ(child->parent(), node) << childPath;
        EXPECT_EQ(node->indexOfChild(child), i) << childPath;
        if (UserWorksIt(child->role())) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << childPath;
        }
        if (shown && !child->state().invisible && !child->rect().isEmpty()) {
            const QRect inner = child->rect();
            const QRect outer = node->rect();
            EXPECT_TRUE(outer.contains(inner))
                << childPath << " lies at " << inner.x() << "," << inner.y() << " " << inner.width() << "x"
                << inner.height() << ", outside its parent at " << outer.x() << "," << outer.y() << " " << outer.width()
                << "x" << outer.height();
        }
        WalkAccessibleTree(child, childPath, met);
    }
}

// Every node of the tree under `root`, root first, each checked.
inline std::vector<QAccessibleInterface*> WalkAccessibleTree(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> met;
    if (!root) {
        ADD_FAILURE() << "no interface to walk";
        return met;
    }
    WalkAccessibleTree(root, DescribeNode(root), met);
    return met;
}

// The names of the nodes met with this role, in the order met.
inline std::vector<std::string> NamesWithRole(const std::vector<QAccessibleInterface*>& nodes, QAccessible::Role role)
{
    std::vector<std::string> names;
    for (auto* node : nodes)
        if (node->role() == role) names.push_back(node->text(QAccessible::Name).toStdString());
    return names;
}

} // namespace uitest
