#ifndef CTIMESLOTSPAINTER_H
#define CTIMESLOTSPAINTER_H

#include "ctimeslottable.h"

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>

class QPaintDevice;
class QPainter;

// Draws a week of timeslots as the week editor shows it: seven rows (Monday
// to Sunday) on a 24-hour axis, each day's three slots as a step line with a
// handle at every start. It paints onto any QPainter (the editor, a PDF page,
// a printer) at a given rectangle and gives the geometry the editor's hit
// tests use.
//
// Geometry is in the painter's device pixels. Every box that holds text is
// sized from the fonts as measured on the device that is painted on, so no
// text is cut at any DPI; day names that are longer than a row are drawn in a
// smaller size of the name font. On a device of high resolution (a PDF
// writer) set the resolution to 96 dpi, or scale the painter, so the week
// keeps the editor's proportions.
class CTimeslotsPainter
{
    Q_DECLARE_TR_FUNCTIONS(CTimeslotsPainter)

public:
    static constexpr int LevelSpan = 93; // pixels from level 0 down to level 31
    static constexpr int LevelBand = 5;  // height of a level step's hit band

    // Interaction marks of one day.
    struct day_marks_t
    {
        bool bHandleHovered[CTimeslotTable::SlotsPerDay] = {};
        bool bHandleHeld[CTimeslotTable::SlotsPerDay] = {};
        bool bLevelHovered[CTimeslotTable::SlotsPerDay] = {};
        bool bLevelHeld[CTimeslotTable::SlotsPerDay] = {};
        bool bNameHovered = false;
    };

    // What the drawing shows besides the table. The default is a plain week:
    // no time marker, no current slot, no focus, no marks.
    struct state_t
    {
        bool bMarker = false;
        QTime MarkerTime;
        bool bCurrentSlot = false;
        int nCurrentDay = 0;
        int nCurrentSlot = 0;
        bool bFocus = false;
        int nFocusDay = 0;
        int nFocusSlot = 0;
        bool bDimmed = false; // the editor is disabled
        day_marks_t Days[CTimeslotTable::Days];
    };

    // The sizes that text boxes are given, in device pixels.
    struct boxes_t
    {
        QSize Time;      // a start time or an hour label ("00:00" .. "24:00")
        QSize LevelText; // a level ("-0dB" .. "-30dB", "mute")
        int nHandle = 0; // diameter of a handle and of the time marker; holds a time
        QFont NameFont;  // the name font as drawn (smaller when a name is longer than a row)
        QSize Name;      // a day name box, turned upright: length along the row, height across
    };

    CTimeslotsPainter();
    virtual ~CTimeslotsPainter() = default;

    // Fonts of the times and levels and of the day names (Arial 10 and 20 point bold).
    void SetFonts(const QFont& small, const QFont& names);
    QFont SmallFont() const { return m_SmallFont; }
    QFont NameFont() const { return m_NameFont; }

    // The translated name of a day, 0 Monday to 6 Sunday.
    static QString DayName(int day);

    // Lays out the week in rect for the fonts as measured on device (null: the
    // screen's default). Paint and the geometry below use the last layout.
    void Layout(const QRect& rect, const QPaintDevice* device);
    // The smallest size that holds every row without overlap on device.
    QSize MinimumSize(const QPaintDevice* device) const;

    // Lays out for the painter's device and rect, then draws.
    void Paint(QPainter& painter, const QRect& rect, const CTimeslotTable& table, const state_t& state);
    // Draws with the last layout.
    void Paint(QPainter& painter, const CTimeslotTable& table, const state_t& state) const;
    // Draws the whole week into target, however small (a report page): laid
    // out at least at MinimumSize, with target's proportions, and scaled down
    // to fit. The geometry getters then give unscaled coordinates.
    void PaintFitted(QPainter& painter, const QRect& target, const CTimeslotTable& table,
                     const state_t& state);
    void PaintFitted(QPainter& painter, const QRect& target, const CTimeslotTable& table);

    const boxes_t& Boxes() const { return m_Boxes; }
    QRect Rect() const { return m_Rect; }
    int AxisLeft() const { return m_nLeft; }
    int AxisWidth() const { return m_nAxisWidth; }
    // Every how many hours the time axis is labelled: 1, or more where the labels
    // would touch (a narrow editor, large fonts).
    int HourLabelStep() const;
    int AxisTop() const { return m_nTop; } // the upper hour labels start just above it
    int XOfMinutes(int minutes) const;
    int BaselineY(int day) const;
    int LevelY(int day, int level) const;
    QRect HandleRect(const CTimeslotTable& table, int day, int slot) const;
    QRect LevelRect(const CTimeslotTable& table, int day, int slot) const;
    QRect DayNameRect(int day) const;
    // The dashed frame drawn around the keyboard's slot.
    QRect FocusRect(const CTimeslotTable& table, int day, int slot) const;
    // A step at least this wide carries its text level; a narrower one upright.
    int HorizontalTextWidth() const { return m_Boxes.LevelText.width() + 4; }

private:
    struct metrics_t
    {
        boxes_t boxes;
        int nLeft = 0;
        int nRightMargin = 0;
        int nTop = 0;
        int nAbove = 0; // room above a baseline: level 0 and its text
        int nBelow = 0; // room below a baseline: the lower half of a handle
        int nMinPitch = 0;
    };
    metrics_t Measure(const QPaintDevice* device) const;
    void DrawLevelStep(QPainter& painter, int x, int w, int baseline, int level, const QColor& colour,
                       const QString& text) const;
    void DrawDay(QPainter& painter, const CTimeslotTable& table, const state_t& state, int day) const;

    QFont m_SmallFont;
    QFont m_NameFont;
    QRect m_Rect;
    boxes_t m_Boxes;
    int m_nLeft = 0;
    int m_nAxisWidth = 0;
    int m_nTop = 0;
    int m_nBottom = 0;
    int m_nFirstBaseline = 0;
    int m_nPitch = 0;
};

#endif // CTIMESLOTSPAINTER_H
