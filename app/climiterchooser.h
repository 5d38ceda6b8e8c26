#ifndef CLIMITERCHOOSER_H
#define CLIMITERCHOOSER_H

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

namespace Ui
{
class CLimiterChooser;
}

// Lists the attached limiters (model, serial number, last installer where it
// is known, device node) so that the person in front of the window picks the
// one to work with.
class CLimiterChooser : public QDialog
{
    Q_OBJECT

public:
    struct Candidate
    {
        QString model;
        QString serial;
        QString installer; // empty when not known
        QString node;
    };

    CLimiterChooser(const QVector<Candidate>& Candidates, QWidget* pParent = nullptr);
    ~CLimiterChooser() override;

    // Index of the chosen candidate; -1 while none is chosen.
    int Chosen() const;
    void Choose(int Index);

private slots:
    void on_treeWidgetLimiters_itemDoubleClicked();
    void on_treeWidgetLimiters_itemSelectionChanged();

private:
    std::unique_ptr<Ui::CLimiterChooser> ui;
};

#endif // CLIMITERCHOOSER_H
