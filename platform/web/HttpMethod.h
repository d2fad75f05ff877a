/*
 * Selects the request HttpClient::Send creates; the builder starts with Get.
 */
#pragma once

enum class HttpMethod : int { Get = 0, Post = 1, Put = 2 };
