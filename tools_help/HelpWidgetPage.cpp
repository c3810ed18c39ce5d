/*
 * Wires the Help page's three picture buttons to the mail, handbook and update addresses, each
 * handed to the desktop's default handler, and sets the label texts in the current language.
 */
#include "HelpWidgetPage.h"

#include "HelpAddresses.h"
#include "ui_HelpWidget.h"

#include <QDesktopServices>

HelpWidgetPage::HelpWidgetPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::HelpWidget>())
{
    m_ui->setupUi(this);
    // Called here so the labels have text before any language change; the parent's signal only
    // covers later changes.
    translate();

    connect(m_ui->pushButtonHelp, &QPushButton::clicked, this, &HelpWidgetPage::on_btn1);
    connect(m_ui->pushButtonHelp_2, &QPushButton::clicked, this, &HelpWidgetPage::on_btn2);
    connect(m_ui->pushButtonHelp_4, &QPushButton::clicked, this, &HelpWidgetPage::on_btn4);

    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));
}

HelpWidgetPage::~HelpWidgetPage() = default;

// Whether a mail client or browser could be started is of no consequence to the program.

void HelpWidgetPage::on_btn1()
{
    QDesktopServices::openUrl(HelpAddresses::supportMail());
}

void HelpWidgetPage::on_btn2()
{
    QDesktopServices::openUrl(HelpAddresses::handbook());
}

void HelpWidgetPage::on_btn4()
{
    QDesktopServices::openUrl(HelpAddresses::updateCheck());
}

// Each call replaces all three label texts with tr() lookups in the installed translator, so it
// can run any number of times.
void HelpWidgetPage::translate()
{
    m_ui->label->setText(tr("<span><strong>Email</strong><br/>Send emails for product "
                            "<br/>and service information</span>"));
    m_ui->label_2->setText(tr("<span><strong>Handbook</strong><br/>Consult handbook for "
                              "<br/>detailed usage instructions</span>"));
    m_ui->label_4->setText(tr("<span><strong>Check Update</strong><br/>Upgrade to the latest "
                              "<br/>Version</span>"));
}
