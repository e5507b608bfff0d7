#include "ui/application_setup.h"

#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

#include "frontend/window_layouts.h"
#include "ui/form_builder.h"

namespace pesolab {
namespace {

class ToolTipDelayStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) {
      return kHintDelayMs;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void ConfigureApplication(QApplication& application) {
  // Hidden windows and the notice window's close must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(IconFromData(kApplicationIcon));
  // The application takes ownership of the style.
  application.setStyle(new ToolTipDelayStyle);
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, ToQColor(kHintBackground));
  tips.setColor(QPalette::ToolTipText, ToQColor(kHintText));
  tips.setColor(QPalette::Window, ToQColor(kHintBackground));
  tips.setColor(QPalette::WindowText, ToQColor(kHintText));
  QToolTip::setPalette(tips);
}

}  // namespace pesolab
