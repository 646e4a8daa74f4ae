package com.zorvic.english;

import java.awt.image.BufferedImage;
import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;
import java.util.Arrays;
import java.util.Comparator;
import java.util.concurrent.Callable;
import javax.imageio.ImageIO;

/** The library against a fresh local service. The arguments are the library, the service, the resources and the driver. */
final class Rig implements AutoCloseable {
    static final int WIDTH = 360, HEIGHT = 640;
    /** Only a failing test waits this long. */
    private static final Duration PATIENCE = Duration.ofSeconds(90);

    final Path folder = Files.createTempDirectory("zorvic-jvm-");
    private final Process service;
    private final String baseUrl;
    private final String driver;

    Rig(String[] arguments) throws Exception {
        System.load(arguments[0]);
        driver = arguments[3];
        service = new ProcessBuilder(arguments[1], "--port", "0", "--test").start();
        Runtime.getRuntime().addShutdownHook(new Thread(service::destroy));
        String greeting = new BufferedReader(new InputStreamReader(service.getInputStream())).readLine();
        baseUrl = greeting.substring(greeting.indexOf("http"));

        Engine.askContextAttributes();
        EngineHelper.restoreCookies("");
        Engine.start(WIDTH, HEIGHT, arguments[2], folder.toString(), baseUrl);
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }

    static void checkCalled(String... calls) {
        for (String call : calls) check(Calls.has(call), "no call " + call);
    }

    /** Runs natives on a thread of their own, and checks that they left their work to the UI thread. */
    static void elsewhere(Runnable natives) throws InterruptedException {
        Thread thread = new Thread(natives);
        thread.setUncaughtExceptionHandler((ignored, failure) -> System.out.println("FATAL: " + failure));
        thread.start();
        thread.join();
        check(!Calls.anyOn(thread), "the app ran on a foreign thread");
    }

    void runUntil(String what, Callable<Boolean> condition) throws Exception {
        Instant deadline = Instant.now().plus(PATIENCE);
        do {
            check(Instant.now().isBefore(deadline), "never happened: " + what);
            Engine.frame();
            Thread.sleep(10);
        } while (!condition.call());
    }

    void runUntilCalled(String call) throws Exception {
        runUntil(call, () -> Calls.has(call));
    }

    BufferedImage screenshot() throws Exception {
        File file = folder.resolve("screen.png").toFile();
        Engine.saveScreenshot(file.getPath());
        return ImageIO.read(file);
    }

    /** Runs until the stage looks as the driver draws that screen. */
    void runUntilShown(String screen) throws Exception {
        File file = folder.resolve("expected.png").toFile();
        Process process = new ProcessBuilder(driver, "--size", WIDTH + "x" + HEIGHT).inheritIO()
                .redirectInput(ProcessBuilder.Redirect.PIPE).start();
        try (var script = process.outputWriter()) {
            script.write("open " + screen + "\nshot " + file + "\n");
        }
        check(process.waitFor() == 0, "the driver did not draw " + screen);
        BufferedImage expected = ImageIO.read(file);
        runUntil(screen, () -> Arrays.equals(pixels(screenshot()), pixels(expected)));
    }

    private static int[] pixels(BufferedImage picture) {
        return picture.getRGB(0, 0, picture.getWidth(), picture.getHeight(), null, 0, picture.getWidth());
    }

    /** One of the service's test controls. */
    String control(String command) throws Exception {
        try (var reply = URI.create(baseUrl + "/test/" + command).toURL().openStream()) {
            return new String(reply.readAllBytes());
        }
    }

    @Override
    public void close() throws Exception {
        Engine.stop();
        try (var paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }
}
