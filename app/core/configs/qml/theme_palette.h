#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The named colours of screens beyond the colour scheme: each has a light and a dark value,
// most of them the same in both where the look is meant to stay (dims, data tones, fills
// under fixed text).
struct ThemePalette {
    Q_GADGET
    QML_VALUE_TYPE(themePalette)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor scrimLight MEMBER scrimLight)
    Q_PROPERTY(QColor dim MEMBER dim)
    Q_PROPERTY(QColor shade MEMBER shade)
    Q_PROPERTY(QColor shadowFaint MEMBER shadowFaint)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor link MEMBER link)
    Q_PROPERTY(QColor infoBlue MEMBER infoBlue)
    Q_PROPERTY(QColor strongText MEMBER strongText)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
    Q_PROPERTY(QColor inkOnLight MEMBER inkOnLight)
    Q_PROPERTY(QColor mutedGrey MEMBER mutedGrey)
    Q_PROPERTY(QColor neutralGrey MEMBER neutralGrey)
    Q_PROPERTY(QColor quietGrey MEMBER quietGrey)
    Q_PROPERTY(QColor iconGrey MEMBER iconGrey)
    Q_PROPERTY(QColor inactiveGrey MEMBER inactiveGrey)
    Q_PROPERTY(QColor pendingGrey MEMBER pendingGrey)
    Q_PROPERTY(QColor pendingLine MEMBER pendingLine)
    Q_PROPERTY(QColor stepIdle MEMBER stepIdle)
    Q_PROPERTY(QColor cardBorder MEMBER cardBorder)
    Q_PROPERTY(QColor softBorder MEMBER softBorder)
    Q_PROPERTY(QColor cancelBorder MEMBER cancelBorder)
    Q_PROPERTY(QColor primaryTint MEMBER primaryTint)
    Q_PROPERTY(QColor primaryTrack MEMBER primaryTrack)
    Q_PROPERTY(QColor primarySoft MEMBER primarySoft)
    Q_PROPERTY(QColor noticeFill MEMBER noticeFill)
    Q_PROPERTY(QColor tooltipFill MEMBER tooltipFill)
    Q_PROPERTY(QColor raisedFill MEMBER raisedFill)
    Q_PROPERTY(QColor raisedButton MEMBER raisedButton)
    Q_PROPERTY(QColor raisedButtonBorder MEMBER raisedButtonBorder)
    Q_PROPERTY(QColor assistButton MEMBER assistButton)
    Q_PROPERTY(QColor tileFill MEMBER tileFill)
    Q_PROPERTY(QColor pinnedFill MEMBER pinnedFill)
    Q_PROPERTY(QColor standIn MEMBER standIn)
    Q_PROPERTY(QColor shimmer MEMBER shimmer)
    Q_PROPERTY(QColor shimmerBase MEMBER shimmerBase)
    Q_PROPERTY(QColor shimmerHighlight MEMBER shimmerHighlight)
    Q_PROPERTY(QColor onboardingBackground MEMBER onboardingBackground)
    Q_PROPERTY(QColor chipText MEMBER chipText)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor successBright MEMBER successBright)
    Q_PROPERTY(QColor successSoft MEMBER successSoft)
    Q_PROPERTY(QColor successFaint MEMBER successFaint)
    Q_PROPERTY(QColor passed MEMBER passed)
    Q_PROPERTY(QColor positive MEMBER positive)
    Q_PROPERTY(QColor negative MEMBER negative)
    Q_PROPERTY(QColor badge MEMBER badge)
    Q_PROPERTY(QColor errorSoft MEMBER errorSoft)
    Q_PROPERTY(QColor errorFaint MEMBER errorFaint)
    Q_PROPERTY(QColor errorWash MEMBER errorWash)
    Q_PROPERTY(QColor errorBubble MEMBER errorBubble)
    Q_PROPERTY(QColor warningFill MEMBER warningFill)
    Q_PROPERTY(QColor failureFill MEMBER failureFill)
    Q_PROPERTY(QColor errorOnLight MEMBER errorOnLight)
    Q_PROPERTY(QColor unknownFill MEMBER unknownFill)
    Q_PROPERTY(QColor unknownText MEMBER unknownText)
    Q_PROPERTY(QColor orderFill MEMBER orderFill)
    Q_PROPERTY(QColor toastSuccessFill MEMBER toastSuccessFill)
    Q_PROPERTY(QColor toastSuccessText MEMBER toastSuccessText)
    Q_PROPERTY(QColor toastInfoFill MEMBER toastInfoFill)
    Q_PROPERTY(QColor violetWash MEMBER violetWash)
    Q_PROPERTY(QColor moon MEMBER moon)
    Q_PROPERTY(QColor assistantIcon MEMBER assistantIcon)
    Q_PROPERTY(QColor photoButton MEMBER photoButton)
    Q_PROPERTY(QColor onFill MEMBER onFill)
    Q_PROPERTY(QColor mediaBackdrop MEMBER mediaBackdrop)
    Q_PROPERTY(QColor plainGrey MEMBER plainGrey)
    Q_PROPERTY(QColor requiredMark MEMBER requiredMark)
    Q_PROPERTY(QColor questionMark MEMBER questionMark)
public:
    QColor scrim;                // dim behind a modal layer
    QColor scrimLight;           // lighter dim behind a sheet
    QColor dim;                  // default dim behind a modal layer
    QColor shade;                // soft shadow and busy overlay
    QColor shadowFaint;          // row shadow
    QColor cardShadow;           // card shadow
    QColor accent;               // links inside content and status badges
    QColor link;                 // plain links
    QColor infoBlue;             // informational action
    QColor strongText;           // strongest text on the window
    QColor secondaryText;        // secondary text on a fixed light card
    QColor inkOnLight;           // text on a fixed light fill (tooltips, notices)
    QColor mutedGrey;            // muted icons and captions
    QColor neutralGrey;          // disabled buttons and neutral badges
    QColor quietGrey;            // inactive text
    QColor iconGrey;             // quiet icons
    QColor inactiveGrey;         // busy row icons and light borders
    QColor pendingGrey;          // steps not yet reached
    QColor pendingLine;          // connector of steps not yet reached
    QColor stepIdle;             // stepper steps not yet active
    QColor cardBorder;           // border of a form card
    QColor softBorder;           // border of a quiet card
    QColor cancelBorder;         // border of the cancel choice
    QColor primaryTint;          // selected row
    QColor primaryTrack;         // track of a busy ring
    QColor primarySoft;          // soft brand fill
    QColor noticeFill;           // fixed light notice strip
    QColor tooltipFill;          // tooltip background
    QColor raisedFill;           // fill of a raised panel
    QColor raisedButton;         // fill of a raised button
    QColor raisedButtonBorder;   // border of a raised button
    QColor assistButton;         // fill of the assistant button
    QColor tileFill;             // fill of an attachment tile
    QColor pinnedFill;           // fill of a pinned error tile
    QColor standIn;              // stand-in behind a loading image
    QColor shimmer;              // base of a loading placeholder
    QColor shimmerBase;          // base of a shimmer sweep
    QColor shimmerHighlight;     // highlight of a shimmer sweep
    QColor onboardingBackground; // onboarding backdrop
    QColor chipText;             // text of an unselected filter chip
    QColor success;              // healthy state
    QColor successBright;        // finished download
    QColor successSoft;          // healthy chip fill
    QColor successFaint;         // active assistant label fill
    QColor passed;               // a met password rule
    QColor positive;             // positive badge
    QColor negative;             // negative badge
    QColor badge;                // unread count badge
    QColor errorSoft;            // troubled chip and error toast fill
    QColor errorFaint;           // store issue button fill
    QColor errorWash;            // failed store row
    QColor errorBubble;          // failed assistant bubble
    QColor warningFill;          // warning message fill
    QColor failureFill;          // failed send note fill
    QColor errorOnLight;         // error text and icons on a fixed light fill
    QColor unknownFill;          // unknown send outcome note fill
    QColor unknownText;          // unknown send outcome note text
    QColor orderFill;            // order status fill
    QColor toastSuccessFill;     // success toast fill
    QColor toastSuccessText;     // success toast text
    QColor toastInfoFill;        // neutral toast fill
    QColor violetWash;           // channel card glow
    QColor moon;                 // moon of the theme switch
    QColor assistantIcon;        // assistant badge icon
    QColor photoButton;          // round button over a photo
    QColor onFill;               // text and icons on a coloured fill or over media
    QColor mediaBackdrop;        // backdrop behind photos and videos
    QColor plainGrey;            // plain grey icons and outlines
    QColor requiredMark;         // mark of a required field
    QColor questionMark;         // star before a required assistant question, alike in both themes

    bool operator==(const ThemePalette&) const = default;
};

ThemePalette lightPalette();
ThemePalette darkPalette();
