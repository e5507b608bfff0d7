#include "ui/application_setup.h"

#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

#include "frontend/window_layouts.h"
#include "ui/fonts.h"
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
  // Ties the windows to the menu entry and its icon: the Wayland app id is
  // the entry's name; on X11 the window class is the program's file name,
  // the entry's StartupWMClass.
  QGuiApplication::setDesktopFileName(QStringLiteral(PESOLAB_APP_ID));

  // The application takes ownership of the style.
  application.setStyle(new ToolTipDelayStyle);
  // The boxes and everything in them; after the style, whose change resets
  // the fonts given to classes.
  QApplication::setFont(BoxFont(), "QMessageBox");
  QApplication::setFont(BoxFont(), "pesolab::InputBox");
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, ToQColor(kHintBackground));
  tips.setColor(QPalette::ToolTipText, ToQColor(kHintText));
  tips.setColor(QPalette::Window, ToQColor(kHintBackground));
  tips.setColor(QPalette::WindowText, ToQColor(kHintText));
  QToolTip::setPalette(tips);
}

}  // namespace pesolab
