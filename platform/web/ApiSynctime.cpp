/*
 * Sends the server-time request through BaseAPI, with the reply cache neither read nor written.
 */
#include "platform/web/ApiSynctime.h"

#include "foundation/platform/WebApiConfig.h"

ApiSynctime::ApiSynctime(engine::SceneObject& object) : BaseAPI(object) {
    IsSaveCache = false;
    ForceRequest = true;
}

void ApiSynctime::Request() {
    SendRequest(HttpClientBuilder().Path(WebApiConfig::Current().synctimePath).ContentType("application/json"));
}
