package com.zorvic.english;

import java.util.Arrays;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The calls that have reached Java, each as "Class.method[arguments]". */
final class Calls {
    private record Call(String text, Thread thread) {}

    private static final Queue<Call> calls = new ConcurrentLinkedQueue<>();

    /** Notes a call of the calling method, and returns that method's name. */
    static String note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String className = caller.getClassName().substring(caller.getClassName().lastIndexOf('.') + 1);
        calls.add(new Call(className + "." + caller.getMethodName() + Arrays.toString(arguments), Thread.currentThread()));
        return caller.getMethodName();
    }

    static boolean has(String start) {
        return calls.stream().anyMatch(call -> call.text.startsWith(start));
    }

    static boolean anyOn(Thread thread) {
        return calls.stream().anyMatch(call -> call.thread == thread);
    }

    static void clear() {
        calls.clear();
    }
}
