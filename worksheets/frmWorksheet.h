#pragma once

#include "kit/Form.h"
#include "lists/OwnList.h"
#include "worksheets/Worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// File > Print Worksheet... (and Print... in the lists window): a topic, a sample list or a list
// of the teacher's own, on paper: worksheets, their answer keys or cards, as many copies as a
// class needs, each with its own shuffle and number; previewed, printed on any printer or saved
// as PDF.
class frmWorksheet : public Form
{
    Q_OBJECT
public:
    // The six topics, then the samples and the lists kept, by title; the one whose topic key
    // or list identifier is `chosen` is chosen (else the first topic).
    explicit frmWorksheet(QWidget *owner = nullptr, const QString &chosen = QString());

    QLabel *lblTopic = nullptr;
    QComboBox *cboTopic = nullptr;
    QRadioButton *optSheet = nullptr;
    QRadioButton *optKey = nullptr;
    QRadioButton *optCards = nullptr;
    QCheckBox *chkKeys = nullptr;
    QSpinBox *spnCopies = nullptr;
    QSpinBox *spnNumber = nullptr;
    QComboBox *cboPaper = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdPdf = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdPdf_Click();
    void cmdClose_Click();

    // What the window's choices print.
    Worksheet::Content content() const;
    Worksheet::Kind kind() const;
    QList<Worksheet::Page> pages() const;
    QPageSize::PageSizeId paper() const;

protected:
    void Form_Load() override;

private:
    void kindChanged();
    void setStatus(const QString &text);

    QList<OwnList> m_lists;
};
