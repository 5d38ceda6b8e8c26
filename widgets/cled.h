#ifndef CLED_H
#define CLED_H

#include <QLabel>

// Round LED of the front panel. The label's text is only a tag for the form;
// the LED takes its colour from the text colour that the style sheet sets.
class CLed : public QLabel
{
    Q_OBJECT

public:
    explicit CLed(QWidget* parent = nullptr);
    ~CLed() override;

    void SetState(bool On);
    bool State() const { return m_bOn; }
    // Lit as drawn: on and enabled.
    bool IsLit() const { return m_bOn && isEnabled(); }

public slots:
    void setEnabled(bool Enable);
    void setDisabled(bool Disable);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bOn = false;
};

#endif // CLED_H
