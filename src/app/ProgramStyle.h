// The program's style: the platform's own, with the standard pictures that Qt's
// widgets ask for again and again kept once they are made. Every tool bar makes
// its extension arrow, and every document window the pictures of its system
// menu and title bar buttons, each time from image files; the pictures are the
// same for every tool bar and window of one layout direction.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

class TProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    // Whether the base style draws `which` the same for every widget of one
    // layout direction: Qt's own styles do for the pictures kept here.
    bool Keeps(StandardPixmap which) const;

    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> Kept;
};
