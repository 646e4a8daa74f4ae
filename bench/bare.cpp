// The yardstick: the least that a program must do to show a page of text in the app's kind of OpenGL context. It shares
// no code with the app. Its one argument is the number of frames to draw after the first.

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>

#include "bench/measure.h"

namespace zorvic::bench {
namespace {

constexpr int kLayers = 3, kLetters = 1000, kLettersInLine = 40;
constexpr float kLetterWidth = 16, kLetterHeight = 24, kLineHeight = 48;
constexpr int kTextureSide = 256;

constexpr const char* kVertexShader = R"(
attribute vec4 a_corner;
varying vec2 v_uv;
void main() {
    v_uv = a_corner.zw;
    gl_Position = vec4(a_corner.xy * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* kFragmentShader = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * u_color; })";

struct Corner {
    float x, y, u, v;
};

bool openContext() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

GLuint bindNewTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool bindCanvas() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           bindNewTexture(kScreenWidth, kScreenHeight, nullptr), 0);
    glViewport(0, 0, kScreenWidth, kScreenHeight);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glBindAttribLocation(program, 0, "a_corner");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_color"), 0.9f, 0.8f, 0.7f, 0.9f);
}

std::vector<Corner> makePage() {
    std::vector<Corner> corners;
    const auto addQuad = [&](float left, float bottom, float width, float height) {
        for (const auto& [u, v] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            corners.push_back({(left + u * width) / kScreenWidth, (bottom + v * height) / kScreenHeight,
                               u * std::min(width / kTextureSide, 1.f), v * std::min(height / kTextureSide, 1.f)});
        }
    };
    for (int layer = 0; layer < kLayers; ++layer) addQuad(0, 0, kScreenWidth, kScreenHeight);
    for (int letter = 0; letter < kLetters; ++letter) {
        addQuad(letter % kLettersInLine * kLetterWidth, letter / kLettersInLine * kLineHeight, kLetterWidth,
                kLetterHeight);
    }
    return corners;
}

bool run(int frames) {
    if (!openContext() || !bindCanvas()) return false;
    bindNewTexture(kTextureSide, kTextureSide, std::vector<GLuint>(kTextureSide * kTextureSide, 0x80808080).data());
    useProgram();
    const std::vector<Corner> page = makePage();
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, page.data());
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, page.size());
        glFinish();
    };

    drawFrame();
    report("first_frame_at", wallMs());
    Samples times;
    while (std::ssize(times) < frames) times.push_back(timeOf(drawFrame));
    if (!times.empty()) report("frame_ms", median(times));
    report("peak_mb", peakResidentMb());
    return glGetError() == GL_NO_ERROR;
}

}  // namespace
}  // namespace zorvic::bench

int main(int count, char** arguments) {
    return !zorvic::bench::run(count > 1 ? std::atoi(arguments[1]) : 0);
}
