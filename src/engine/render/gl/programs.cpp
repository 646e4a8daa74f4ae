/*
 * Builds shader programs on first use and keeps them until clear. A state picks either one of the
 * built-in programs, by filter and alpha test, or one whose fragment shader comes from a resource
 * file. They all share one vertex shader and fixed attribute numbers, so the painter can set up
 * vertices without asking which program is in use.
 */
#include "engine/render/gl/programs.h"

#include <GLES2/gl2.h>

#include "base/log.h"
#include "engine/storage/paths.h"

namespace zorvic::Programs {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
})";

// Leaves main open: plainProgram appends a body, perhaps the alpha test, and the closing brace.
// The sampler is not set anywhere and so reads unit 0, the one that the painter makes active.
constexpr const char* kFragmentHead = R"(
precision highp float;
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
)";
constexpr const char* kTextured = "gl_FragColor = texture2D(u_texture, v_uv) * v_color;";
// The bias picks the mipmap that is larger than the picture on screen, so that none is magnified and blurred.
constexpr const char* kMinified = "gl_FragColor = texture2D(u_texture, v_uv, -0.4) * v_color;";
// A discarded fragment leaves the stencil alone, so a clipping shape follows the visible part of
// its picture.
constexpr const char* kAlphaTest = "if (gl_FragColor.a <= u_threshold) discard;";

struct Program {
    // 0 when it failed to build.
    GLuint name = 0;
    // OpenGL ignores a value set at location -1, so a shader may do without either uniform.
    GLint projection = -1;
    GLint threshold = -1;
};

// The key compares the address of the body, not its text, so it must be one of the constants
// above.
std::map<std::pair<const char*, bool>, Program> builtIn;
std::map<std::string, Program> fromFiles;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 512> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    if (complaint.front()) logMessage("Shader compiler: %s", complaint.data());
    glAttachShader(program, shader);
    // The shader is just marked here and lives on while it is attached to the program.
    glDeleteShader(shader);
}

Program build(const std::string& fragmentShader, const std::string& title) {
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, kVertexShader);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    // Takes effect at linking, so it must come before glLinkProgram.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kUv, "a_uv");
    glBindAttribLocation(name, kColor, "a_color");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return {name, glGetUniformLocation(name, "u_projection"), glGetUniformLocation(name, "u_threshold")};
    logMessage("Shader %s does not build", title.c_str());
    glDeleteProgram(name);
    return {};
}

const Program& plainProgram(const DrawState& state) {
    const char* body = state.material.filter == Texture::Filter::Mipmap ? kMinified : kTextured;
    // The modes that write the stencil drop fragments by alpha; ordinary drawing does not.
    const bool testsAlpha = state.stencil.mode != StencilUse::Mode::Test;
    const auto [entry, isNew] = builtIn.try_emplace({body, testsAlpha});
    if (isNew) entry->second = build(std::string(kFragmentHead) + body + (testsAlpha ? kAlphaTest : "") + "}", body);
    return entry->second;
}

const Program& programFor(const DrawState& state) {
    if (!state.material.effect) return plainProgram(state);
    const std::string& file = state.material.effect->file;
    const auto [entry, isNew] = fromFiles.try_emplace(file);
    // A failure is stored too, as name 0, so the file is read and the error logged once rather
    // than in every frame. Until clear, the plain program stands in.
    if (isNew) entry->second = build(Paths::readResource(file).value_or(""), file);
    return entry->second.name ? entry->second : plainProgram(state);
}

void setUniforms(GLuint program, const Effect& effect) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (const auto& [name, values] : effect.uniforms) {
        if (values.empty() || values.size() > kSetters.size()) continue;
        // The number of values picks the setter, so three go to glUniform3fv. Lists that are empty
        // or longer than four are skipped.
        kSetters[values.size() - 1](glGetUniformLocation(program, name.c_str()), 1, values.data());
    }
}

}  // namespace

void use(const DrawState& state, Vec2 scale, Vec2 offset) {
    const Program& program = programFor(state);
    // Must precede the uniforms, which go to the program in use.
    glUseProgram(program.name);
    glUniform4f(program.projection, scale.x, scale.y, offset.x, offset.y);
    glUniform1f(program.threshold, state.stencil.alphaThreshold);
    if (state.material.effect) setUniforms(program.name, *state.material.effect);
}

// Needs the context that built the programs. Names of 0 are ignored by glDeleteProgram, and the
// emptied maps make the next use build afresh.
void clear() {
    for (const auto& [key, program] : std::exchange(builtIn, {})) glDeleteProgram(program.name);
    for (const auto& [file, program] : std::exchange(fromFiles, {})) glDeleteProgram(program.name);
}

}  // namespace zorvic::Programs
