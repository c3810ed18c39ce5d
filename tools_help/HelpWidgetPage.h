#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HelpWidget;
}

// The Help page: picture buttons that hand the user to the product's support channels, a mail
// to support, the online handbook and the update check, each opened with the desktop's handler.
class HelpWidgetPage final : public QWidget
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts.
    explicit HelpWidgetPage(QWidget *parent);
    ~HelpWidgetPage() override;

signals:
    void sig_translate();

public slots:
    void on_btn1();
    void on_btn2();
    void on_btn4();
    void translate();

private:
    std::unique_ptr<Ui::HelpWidget> m_ui;
};
