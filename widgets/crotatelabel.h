#ifndef CROTATELABEL_H
#define CROTATELABEL_H

#include <QPixmap>
#include <QWidget>

class QLabel;

// A text drawn at an angle (270 degrees: reading from bottom to top). The text
// is laid out by a hidden label and cached as a pixmap.
class CRotateLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit CRotateLabel(QWidget* parent = nullptr);
    ~CRotateLabel() override;

    void SetText(const QString& Text);
    // The rotated text's extent, so that layouts make room for it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QString Text() const;
    int Angle() const { return m_nAngle; }
    const QPixmap& Pixmap() const { return m_Pixmap; }

public slots:
    void slot_SetSize(QSize Size);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void Render();

    QLabel* m_pLabel; // never shown; no parent, so owned here
    QPixmap m_Pixmap;
    int m_nAngle = 270;
    bool m_bFixedSize = false; // set by slot_SetSize: keep the label at that size
};

#endif // CROTATELABEL_H
