/*
 * Looks up the loading screen's widgets by their paths in the layout and returns the pointers
 * together. A slash steps from parent to child, so a node renamed or moved in the layout needs its
 * path changed here too.
 */
#include "scenes/LoadingWidgets.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::GameObject;

LoadingWidgets BindLoadingWidgets(LayoutBinder& binder) {
    LoadingWidgets w;
    w.safeArea = binder.Bind<RectTransform>("SafeArea");
    w.img_Loading = binder.Bind<Image>("img_Loading_back/img_Loading");
    w.txt_log = binder.Bind<Text>("txt_log");
    w.obj_Loading = binder.Bind<GameObject>("obj_Loading");
    w.obj_tryAgain = binder.Bind<Button>("obj_tryAgain");
    w.obj_Update = binder.Bind<GameObject>("obj_Update");
    w.butt_update = binder.Bind<Button>("obj_Update/butt_update");
    w.obj_Downloader = binder.Bind<GameObject>("obj_Downloader");
    w.img_DownloaderBar = binder.Bind<Image>("obj_Downloader/img_DownloaderBar_back/img_DownloaderBar");
    return w;
}

} // namespace morvik::scenes
