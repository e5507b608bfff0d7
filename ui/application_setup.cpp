#include "ui/application_setup.h"

#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

namespace pesolab {
namespace {

class ToolTipDelayStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) {
      return kToolTipWakeUpDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void ConfigureApplication(QApplication& application) {
  // Hidden windows and the notice window's close must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QString::fromLatin1(kApplicationIcon)));
  // The application takes ownership of the style.
  application.setStyle(new ToolTipDelayStyle);
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, QColor(255, 255, 128));
  tips.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
  tips.setColor(QPalette::Window, QColor(255, 255, 128));
  tips.setColor(QPalette::WindowText, QColor(0, 0, 0));
  QToolTip::setPalette(tips);
}

}  // namespace pesolab
