#include "display/DrawWallpaper.h"

#include "display/ScreenSettingRules.h"
#include "display/Wallpaper.h"
#include "winsys/core/Application.h"

namespace zarn {

void DrawWallpaper(int16_t picture) {
  winsys::Application& app = winsys::App();
  const std::vector<ScreenText> writes = WallpaperWrites(picture, app.ScreenRows());
  if (writes.empty()) return;
  // The windows are hidden while the picture is drawn, so that none is
  // painted over, but no frame is sent meanwhile: the terminal receives only
  // the final screen, the picture with the windows over it. No input is
  // handled here either: a key typed meanwhile waits for the event loop
  // instead of running inside the drawing (which may itself run inside a
  // form's load).
  app.HideAllWindows();
  app.ClearScreen(kWallpaperClearFore, kWallpaperClearBack);
  // The writes go into the screen's cells, so the bottom-right cell is
  // written like any other and nothing scrolls.
  for (const ScreenText& t : writes)
    app.WriteDirect(t.row, t.column, t.text, winsys::MakeAttr(t.fore, t.back));
  app.Settings().Set(kFillCharacterSetting, kKeepScreenAsDesktop);
  app.ShowAllWindows();
  app.Render();
}

}  // namespace zarn
