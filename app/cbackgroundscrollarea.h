#ifndef CBACKGROUNDSCROLLAREA_H
#define CBACKGROUNDSCROLLAREA_H

#include <QScrollArea>

// A scroll area whose own style sheet colours only its viewport and content
// widget, so that the widgets inside keep their own look.
class CBackgroundScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CBackgroundScrollArea(QWidget* parent = nullptr);
    ~CBackgroundScrollArea() override;

    void FixBackgroundcolorScrollArea();
};

#endif // CBACKGROUNDSCROLLAREA_H
