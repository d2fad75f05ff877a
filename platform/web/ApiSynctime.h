#pragma once
// [SECTION] ApiSynctime
// The server-time call: a GET of WebApiConfig::synctimePath ("config/tssca") on the API server; the
// reply is {"data":{"ts": <Unix seconds>}}. Never cached. Make it with BaseAPI::Make<ApiSynctime>(object).

#include "platform/web/BaseAPI.h"

class ApiSynctime : public BaseAPI {
public:
    void Request();

private:
    friend class BaseAPI;
    explicit ApiSynctime(engine::SceneObject& object);
};
