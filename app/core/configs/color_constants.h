#pragma once

#include <QColor>

// Theme-dependent colours. Each call reads the dark flag of AppThemeMode at that moment.
class ColorConstants {
public:
    static QColor colorPrimaryGreyText();
    static QColor colorPrimaryBorder();
    static QColor colorPrimaryYellow();
    static QColor colorSecondaryYellow();
    static QColor labelMessage();
    static QColor bubbleOppositeMessage();
    static QColor bubbleUserMessage();
    static QColor disableTextColor();
    static QColor colorToggleFalse();
};
